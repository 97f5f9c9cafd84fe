/*
 * Makes stickers and moves them by physics while they are dragged. A drag only records a
 * destination; the frame step turns it into a velocity, so colliders can stop the sticker on its
 * way. The tool that holds the sticker supplies the limits and is carried along with it.
 */
#include "common/stickers/decoration.h"

#include "common/stickers/decoration_transform.h"
#include "engine/physics/body.h"

namespace kitchen {

Decoration& addDecoration(Node& holder, std::string name, Sprite picture, Vec2 at, float side) {
    Node& node = holder.addChild({.name = std::move(name),
                                  .art = std::move(picture),
                                  .at = at,
                                  .size = Vec2(side),
                                  .keepAspect = true,
                                  .touchable = true});
    // The body and collider must be there before setSide and DeactivateDecoration, which look them
    // up.
    Body& body = node.add<Body>();
    body.gravityScale = 0;
    body.fixedRotation = true;
    Collider& collider = node.add<Collider>();
    collider.layer = decorationLayer;
    collider.friction = 0;

    auto& decoration = node.add<Decoration>();
    decoration.setSide(side);
    decoration.DeactivateDecoration();
    return decoration;
}

void Decoration::setSide(float side) {
    node().size = Vec2(side);
    // The collider is a little smaller than the picture: 72 for a side of 180.
    node().get<Collider>().shape = Shape::circle(0.4f * side);
}

void Decoration::setSolid(bool solid) {
    node().get<Collider>().trigger = node().get<Body>().kinematic = !solid;
    // Drops what speed is left, so that a released sticker does not drift on.
    node().get<Body>().halt();
}

void Decoration::DeactivateDecoration() {
    bMove = false;
    setSolid(false);
}

void Decoration::OnBeginDrag(const PointerEvent& event) {
    if (!decorationTransform) return;
    // Keeps the point that was grabbed under the finger instead of pulling the middle to it.
    dragOffset = event.world - node().worldPosition();
    setSolid(true);
}

void Decoration::OnDrag(const PointerEvent& event) {
    // A press that began on a handle belongs to the tool, so it must not move the sticker beneath.
    if (!decorationTransform || decorationTransform->bDecorationTransformButtonDown) return;
    bMove = true;
    destintaion = event.world - dragOffset;
    if (const std::optional<Rect>& area = decorationTransform->rules.toyArea; area && isToy())
        destintaion = glm::clamp(destintaion, area->low(), area->high());
}

void Decoration::OnEndDrag(const PointerEvent&) {
    DeactivateDecoration();
    settleUnderTool();
}

void Decoration::onFrame() {
    if (!bMove) return;
    const Vec2 pull = (destintaion - node().worldPosition()) * sens;
    // At 0.3 from the goal the speed is 3; from a distance of 1 onwards it stays at 10.
    node().get<Body>().velocity = length(pull) > topSpeed ? glm::normalize(pull) * topSpeed : pull;
    settleUnderTool();
}

// The ceiling comes first, so that the tool is placed on the corrected position: with a ceiling of
// 2.2, a sticker at 2.5 drops to 2.2 and the tool goes there too.
void Decoration::settleUnderTool() {
    if (!decorationTransform) return;
    const Vec2 place = node().worldPosition();
    if (const std::optional<float> ceiling = decorationTransform->rules.ceiling; ceiling && place.y > *ceiling)
        node().setWorldPosition({place.x, *ceiling});
    decorationTransform->node().setWorldPosition(node().worldPosition());
}

} // namespace kitchen

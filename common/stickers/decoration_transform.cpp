/*
 * Decides on each press whether it meant a handle, a sticker or neither, then shows the frame
 * around the chosen sticker or hides it. The frame and the sticker share position, rotation and
 * size, the frame being larger by a fixed margin. The link set on the active sticker is what lets
 * it be dragged, and picking another one moves that link. Showing and hiding are fades that
 * replace each other, and the touch flags they set decide when the handles respond.
 */
#include "common/stickers/decoration_transform.h"

#include "engine/physics/physics.h"

namespace kitchen {
namespace {

constexpr float fingerRadius = 0.1f;

} // namespace

void DecorationTransform::onCreate() {
    node().alpha = 0;
    node().interactable = node().catchesTouches = false;
}

void DecorationTransform::onStart() {
    // Measured on the frame as laid out, so that whatever scales the tool, the handle stays under the finger.
    const float handleReach = ButtonScale->worldPosition().x - BoxImage->worldPosition().x;
    // Half the frame's diagonal in canvas units over the handle's sideways distance in world
    // units. For a side of 200 and a reach of 1 this is 141; a finger on the corner, 1.41 from the
    // middle, then gives about 199, the side it started with.
    WorldToCanvasPercent = BoxImage->size.x * 0.5f * 1.41f / handleReach;
}

void DecorationTransform::onFrame() {
    if (!bMoveDecoratins || !input().pointerWentDown()) return;
    if (!menus().activeMenu.empty()) return HideDecorationTransformTool();

    const auto under = [&](Layers layer) {
        return stage().physics().overlapCircle(input().pointerWorld(), fingerRadius, layer);
    };
    // A handle that cannot be seen, or is on its way out, must not keep the child from the sticker below it.
    bDecorationTransformButtonDown = node().catchesTouches && !under(decorationTransformLayer).empty();
    if (bDecorationTransformButtonDown) return;

    const std::vector<Ref<Collider>> hits = under(decorationLayer);
    if (hits.empty()) return HideDecorationTransformTool();
    const auto isActive = [&](Ref<Collider> hit) { return hit->node().find<Decoration>() == ActiveDecoration.get(); };
    // If the active sticker is among those touched it stays chosen, even when others overlap it;
    // otherwise the first hit is taken.
    if (std::ranges::none_of(hits, isActive)) pick(hits[0]->node().get<Decoration>());
    ActiveDecoration->decorationTransform = this;
    ShowDecorationTransformTool();
}

void DecorationTransform::pick(Decoration& decoration) {
    if (ActiveDecoration) {
        // The old sticker loses its raised depth and its link to the tool before the new one takes
        // over.
        ActiveDecoration->node().depth = 0;
        ActiveDecoration->decorationTransform = {};
    }
    ActiveDecoration = decoration;
    decoration.node().depth = -1;
    bringForward(decoration);
    shapeFrame(decoration.node().worldRotation(), decoration.node().size.x + offsetSizeDelta);
}

void DecorationTransform::bringForward(Decoration& decoration) const {
    Node& sticker = decoration.node();
    const int inFront = decoration.isToy() ? 0 : rules.siblingsKeptInFront, count = sticker.parent()->childCount();
    // Of 10 siblings with 4 kept in front, the sticker goes to index 5. With too few siblings the
    // order stays as it is.
    if (count > inFront) sticker.setSiblingIndex(count - 1 - inFront);
}

void DecorationTransform::shapeFrame(float rotation, float side) {
    BoxImage->setWorldRotation(rotation);
    BoxImage->size = Vec2(side);
    // The buttons are turned back upright, so that their icons do not tilt with the frame.
    ButtonDelete->setWorldRotation(0);
    if (ButtonCheck) ButtonCheck->setWorldRotation(0);
}

void DecorationTransform::ShowDecorationTransformTool() {
    node().setWorldPosition(ActiveDecoration->node().worldPosition());
    node().moveToFront();
    // Both fades run under the same name, so starting one ends the other and they never pull the
    // alpha both ways.
    restart("Fade", _ShowDecorationTransformTool());
}

void DecorationTransform::HideDecorationTransformTool() { restart("Fade", _HideDecorationTransformTool()); }

Sequence DecorationTransform::_ShowDecorationTransformTool() {
    co_await nextFrame();
    // A child grabs a handle as soon as it can be seen; it works once the tool is fully there.
    node().catchesTouches = true;
    while (node().alpha < 1) {
        node().alpha += 4 * frameTime();
        co_await endOfFrame();
    }
    // The last step may overshoot, so the alpha is set exactly.
    node().alpha = 1;
    node().interactable = true;
}

Sequence DecorationTransform::_HideDecorationTransformTool() {
    // Cleared before the fade, so the handles stop working at once while the frame is still
    // visible for up to a third of a second.
    node().interactable = node().catchesTouches = false;
    while (node().alpha > 0) {
        node().alpha -= 3 * frameTime();
        co_await endOfFrame();
    }
    node().alpha = 0;
}

// Sizes and turns the sticker from the finger's place relative to the middle. A finger straight to
// the lower right gives 135 - 135 = 0 degrees, which is upright.
void DecorationTransform::ButtonScale_PointerDrag(const PointerEvent& event) {
    if (!node().interactable || !ActiveDecoration) return;
    const Vec2 toMiddle = node().worldPosition() - event.world;
    // The handle is at the lower right, from where the middle lies at 135 degrees.
    const float rotation = degrees(std::atan2(toMiddle.y, toMiddle.x)) - 135;
    const float side = std::clamp(WorldToCanvasPercent * length(toMiddle), rules.smallestSide, rules.largestSide);
    shapeFrame(rotation, side);
    // Takes off the margin that pick adds, so a frame of 200 holds a sticker of 180.
    ActiveDecoration->setSide(side - offsetSizeDelta);
    ActiveDecoration->node().setWorldRotation(rotation);
}

void DecorationTransform::ButtonDeleteClicked() {
    if (!ActiveDecoration) return;
    if (rules.logsDelete) log::debug("X");
    sounds().Play_ButtonClick();
    HideDecorationTransformTool();
    // The tool lets go of the sticker first, so onDelete already finds no active one, while the
    // sticker itself still exists for it to read.
    Decoration& deleted = *std::exchange(ActiveDecoration, {});
    if (onDelete) onDelete(deleted);
    deleted.decorationTransform = {};
    deleted.node().destroy();
}

} // namespace kitchen

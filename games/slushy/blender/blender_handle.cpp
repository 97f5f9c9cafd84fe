/*
 * Turns dragging round the axle into mixing time, and mixing time into slush. Each drag event
 * turns the crank and calls `mix`, until the time has passed `requiredMixingTime` and `finish`
 * tells the camera. `onFrame` keeps the sound and the whirl going only while such events arrive,
 * so a finger held still mixes nothing.
 */
#include "games/slushy/blender/blender_handle.h"

#include "engine/physics/body.h"
#include "shell/state/slushy_data.h"

namespace kitchen::Frostwick {

void BlenderHandle::onStart() {
    // Kept before the height is cleared, because it is the full level towards which `mix` grows
    // the slush.
    slushRect = imgSlush->node().size;
    imgSlush->node().size.y = 0;
    imgSlush->node().setActive(true);
    for (Ref<Node> piece : ContentHoder->children()) piece->get<Body>().kinematic = false;
}

float BlenderHandle::angleTo(Vec2 world) const {
    const Vec2 way = world - node().worldPosition();
    return degrees(std::atan2(way.x, -way.y));
}

void BlenderHandle::OnBeginDrag(const PointerEvent& event) {
    bDrag = true;
    // Keeps the crank from jumping to the finger: at 30 degrees and gripped at 90, the difference
    // is -60, so a finger at 120 turns it to 60.
    diffAngle = node().rotation - angleTo(event.world);
    turningHint->setActive(false);
}

void BlenderHandle::OnDrag(const PointerEvent& event) {
    if (!bDrag) return;
    turned_ = true;
    node().rotation = angleTo(event.world) + diffAngle;
    mixingTime > requiredMixingTime ? finish() : mix();
}

void BlenderHandle::onFrame() {
    if (bDrag) setRunning(std::exchange(turned_, false));
}

void BlenderHandle::mix() {
    mixingTime += frameTime();
    // After 2.5 s the share is 0.25: a quarter of the height and an alpha of 0.625.
    const float share = mixingTime / requiredMixingTime;
    imgSlush->node().size.y = share * slushRect.y;
    imgSlush->color = stage().shared<GameData>().selectedFlavorColor.withAlpha(0.5f + 0.5f * share);
    if (mixingTime <= addForceTime) return;
    kick();
    addForceTime += addForceStep;
}

void BlenderHandle::kick() {
    if (ContentHoder->childCount() == 0) return;
    Random& random = stage().random;
    // Pieces are picked at random, and one may be kicked twice. The limit of 100 tries ends the
    // search when too few lie on the blades.
    for (int tries = 0, kicks = 0; tries < 100 && kicks < 3; ++tries) {
        const Node& piece = ContentHoder->child(random.range(0, ContentHoder->childCount()));
        const Vec2 at = piece.worldPosition();
        const bool onTheBlades = at.y < -0.85f && std::abs(at.x) < 0.6f;
        if (!onTheBlades) continue;
        piece.get<Body>().addForce({float(random.range(-500, 500)), 300});
        ++kicks;
    }
}

void BlenderHandle::finish() {
    for (Ref<Node> piece : ContentHoder->children()) piece->setActive(false);
    stage().camera().send("MixingOver");
    // Stops the sound and the whirl and clears `bDrag`, so that later events of the same drag are
    // ignored.
    letGo();
    setEnabled(false);
}

void BlenderHandle::letGo() {
    bDrag = false;
    setRunning(false);
}

void BlenderHandle::setRunning(bool running) {
    running ? sounds().Play_Sound(Sound::Blender) : sounds().Stop_Sound(Sound::Blender);
    animWhirl->setEnabled(running);
}

} // namespace kitchen::Frostwick

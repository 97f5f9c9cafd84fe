/*
 * Lets the child drag a tool into the bowl and tells the scene, through the shared Mixing, whether
 * it is stirring. While a tool is held, TestTarget() checks repeatedly whether its tip is in the
 * bowl, and OnDrag() and onFrame() watch its movement. Every release goes through letGo() to
 * MoveBack(), which returns the tool to the place noted in onStart().
 */
#include "games/icecream/mix_fill/mixer.h"

namespace kitchen::Icecream {

void Mixer::onStart() {
    StartPosition = node().worldPosition();
    StartScale = node().scale;
    StartRotation = node().rotation;
    ParentOld = node().parent();
}

void Mixer::OnBeginDrag(const PointerEvent&) {
    if (!mixing().bEnabled || bMovingBack || bDrag) return;
    node().scale = StartScale * EndScaleFactor;
    node().moveToFront();
    grab();
    callEvery("TestTarget", 0, 0.1f, call(*this, &Mixer::TestTarget));
    tutorial().StopTutorial();
    mixing().bHandMixer = bool(animMixer);
    if (animMixer) animMixer->setEnabled(true);
}

void Mixer::OnDrag(const PointerEvent& event) {
    if (bInBowl && !bMovingBack) mixing().bMixBowl = animMixer || event.delta.x != 0;
}

void Mixer::onFrame() {
    if (!bDrag) return;
    followWithinBowl();
    node().rotation = lerpAngle(node().rotation, DragRotation, frameTime() * 10);
    const float pointerX = input().pointerPixel().x;
    // Clears the flag for a whisk held still. The exchange stands first so that `x` is refreshed
    // for either tool.
    if (std::exchange(x, pointerX) == pointerX && !animMixer) mixing().bMixBowl = false;
}

void Mixer::TestTarget() {
    if (!mixing().bEnabled) return;
    bInBowl = tipIsInBowl();
    node().setParent(bInBowl ? *BowlParent : *ParentOld);
    // Leaving the bowl stops both tools, but entering it starts only the hand mixer; the whisk
    // waits for OnDrag().
    if (!bInBowl || animMixer) mixing().bMixBowl = bInBowl;
}

void Mixer::OnEndDrag(const PointerEvent&) {
    // EndMixing() may have let go already, with the finger still down.
    if (bDrag) letGo();
}

void Mixer::EndMixing() {
    letGo();
    mixing().bEnabled = false;
}

void Mixer::letGo() {
    bDrag = false;
    cancelCall("TestTarget");
    if (!bMovingBack) start(MoveBack());
}

Sequence Mixer::MoveBack() {
    bMovingBack = true;
    bInBowl = mixing().bMixBowl = false;
    if (animMixer) animMixer->setEnabled(false);
    const Vec2 from = node().worldPosition();
    const auto step = [&](float t) {
        node().setWorldPosition(lerp(from, StartPosition, t));
        // Shrinks from 1.4 at t = 0.6 to 1 at the end.
        if (t > 0.6f) node().setScale(2 - clamp01(t));
        node().rotation = lerpAngle(DragRotation, StartRotation, t);
    };
    co_await tween(1.5f, step, Tick::FrameAsPhysics);
    node().setParent(*ParentOld);
    bMovingBack = false;
}

} // namespace kitchen::Icecream

/*
 * Carries a finished chip from the basket to a free place on the tray, or flies it back when it is
 * let go elsewhere. While it is held, TestTarget runs every tenth of a second, and SnapToTarget
 * takes over as soon as a place is within reach, without waiting for release.
 * SetFryerStartPostionAndScale must have run once the chip is at rest, since flyHome returns to
 * what it recorded.
 */
#include "games/chips/fry/raw_chips.h"

#include "games/chips/drag/drag_item.h"

namespace kitchen::Crunchley {

void RawChips::onStart() {
    ParentOld = node().parent();
    TestTopMovementLimit = node();
    TopMovementLimit = stage().find("TopMovementLimit");
}

void RawChips::SetFryerStartPostionAndScale() {
    StartScale = node().scale;
    StartPosition = node().worldPosition();
}

void RawChips::onFrame() {
    if (bDrag) follow(pointerGoal());
}

void RawChips::OnBeginDrag(const PointerEvent&) {
    if (!canBePickedUp()) return;
    callEvery("TestTarget", 0, 0.1f, [this] { TestTarget(); });
    grab();
    node().setParent(stage().get("ActiveItemHolder"));
    node().scale = StartScale * scaleFactor;
    tutorial().StopTutorial();
}

void RawChips::OnEndDrag(const PointerEvent&) {
    // The flag is already false if the pick-up was refused or the chip has snapped to a place, so
    // letting go then starts no flight home.
    if (std::exchange(bDrag, false)) StartMoveBack();
}

void RawChips::TestTarget() {
    if (const Ref<Node> target = nearestFreeTarget(TargetPoint, node().worldPosition(), testDistance))
        start(SnapToTarget(target));
}

Sequence RawChips::SnapToTarget(Ref<Node> target) {
    // Set before the first wait, so the chip cannot be picked up again and a release cannot send
    // it home halfway.
    bIskoriscen = true;
    bDrag = false;
    cancelCall("TestTarget");
    co_await endOfFrame();

    const Vec2 from = node().worldPosition();
    const auto step = [&](float t) {
        node().setWorldPosition(lerp(from, target->worldPosition(), t));
        node().scale = lerp(StartScale, Vec2(1), t) * scaleFactor;
    };
    co_await tween(5, step, Tick::PhysicsStep);
    co_await seconds(0.1f);
    // On the tray first, since the last chip sets the tray moving.
    node().setParent(*target);
    stage().camera().offer("NextPhase", "Chips");
    setEnabled(false);
}

Sequence RawChips::flyHome() {
    const Vec2 from = node().worldPosition(), fromScale = node().scale;
    const auto step = [&](float t) {
        node().setWorldPosition(lerp(from, StartPosition, t));
        node().scale = lerp(fromScale, StartScale, t);
    };
    co_await tween(1.5f, step, Tick::FrameAsPhysics);
}

Sequence RawChips::settle() {
    node().setParent(*ParentOld);
    node().setScale(1);
    co_return;
}

} // namespace kitchen::Crunchley

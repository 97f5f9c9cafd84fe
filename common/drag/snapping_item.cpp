/*
 * Takes a dragged item to the nearest target in reach, or home again. TestTarget chooses the
 * target, either when the finger lifts or repeatedly during the drag, and SnapToTarget passes it
 * to the game's own actAt. The item's animation reports back through AnimationFinished, which uses
 * up a target if the kind calls for it and then sends the item home or ends the phase.
 * targetPointIndex links these steps, so it has to stay valid from the test until the animation is
 * over.
 */
#include "common/drag/snapping_item.h"

#include "common/motion/flight.h"

namespace kitchen {

Sequence SnappingItem::setUp() {
    co_await seconds(0.1f);
    StartPosition = node().worldPosition();
    ParentOld = node().parent();
    bIskoriscen = false;
    if (!TestPoint) TestPoint = node().findChild("TestPoint");
    if (!TestPoint) TestPoint = node();
    // Set last, because OnBeginDrag refuses every touch while this is empty.
    DragItemParent = stage().get("ActiveItemHolder");
}

void SnappingItem::OnBeginDrag(const PointerEvent&) {
    if (!DragItemParent || bIskoriscen || bMovingBack || isRunning("SnapToTarget")) return;
    if (oneItemEnabledNo() >= 0 && ItemNo != oneItemEnabledNo()) return;

    grab();
    StartPosition = node().worldPosition();
    DragItemParent->setWorldPosition(node().parent()->worldPosition());
    node().setParent(*DragItemParent);
    // Tests ten times a second during the drag, until a snap or the way home cancels it.
    if (!bTestOnlyOnEndDrag) callEvery("TestTarget", 0, 0.1f, call(*this, &SnappingItem::TestTarget));

    if (animationType == "Mold" || (animationType == "PitcherFillMold" && animator)) tutorial().StopTutorial();
    restart("HideShadow", HideShadow());
}

void SnappingItem::onFrame() {
    if (bDrag) follow(pointerGoal());
}

void SnappingItem::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(bDrag, false)) return;
    // With testing during the drag, a finger that lifts while bDrag is still on has found no
    // target, so the item goes home.
    bTestOnlyOnEndDrag && !bIskoriscen ? TestTarget() : StartMoveBack();
}

void SnappingItem::TestTarget() {
    if (bIskoriscen) return;
    targetPointIndex = -1;
    // Starting at the radius makes one pass find the nearest target in reach: with 1.5, targets at
    // 1.2 and 0.9 give the second. One at exactly 1.5 does not count, and of two equally near the
    // earlier wins.
    float nearest = testDistance;
    for (size_t i = 0; i < TargetPoint.size(); ++i) {
        if (!TargetPoint[i]) continue;
        const float away = distance(TargetPoint[i]->worldPosition(), TestPoint->worldPosition());
        if (away >= nearest) continue;
        nearest = away;
        targetPointIndex = int(i);
    }
    if (targetPointIndex >= 0)
        start("SnapToTarget", SnapToTarget(TargetPoint[size_t(targetPointIndex)]));
    else if (bTestOnlyOnEndDrag)
        StartMoveBack();
}

Sequence SnappingItem::SnapToTarget(Ref<Node> target) {
    oneItemEnabledNo() = 0;
    bDrag = false;
    cancelCall("TestTarget");
    co_await endOfFrame();
    co_await actAt(target);
}

Sequence SnappingItem::glideTo(Ref<Node> target) {
    co_await fly(node(), {.to = target->worldPosition(), .rate = 3, .tick = Tick::PhysicsStep});
}

Sequence SnappingItem::goIntoFreezer(Ref<Node> target, Vec2 scale) {
    bIskoriscen = true;
    node().setParent(stage().get("MoldHolder2"));
    const Vec2 from = node().worldPosition();
    const auto step = [&](float t) {
        node().setWorldPosition(lerp(from, target->worldPosition(), t));
        // Starts from the present scale at each step, unlike the position, so the shrinking runs
        // ahead of the flight: from 1 to 0.5, steps at t = 0.25 and 0.5 give 0.875 and 0.6875. At
        // t = 1 it is exact.
        node().scale = lerp(node().scale, scale, t);
    };
    co_await tween(3, step, Tick::PhysicsStep);
    co_await seconds(0.1f);
}

void SnappingItem::StartMoveBack() {
    cancelCall("TestTarget");
    if (!bMovingBack) start(MoveBack());
}

Sequence SnappingItem::MoveBack() {
    bMovingBack = true;
    onMoveBack();
    co_await endOfFrame();
    co_await flyHome();
    bMovingBack = false;
}

Sequence SnappingItem::WPitcherFillMold() {
    if (targetPointIndex < 0) co_return;
    const Ref<Node> water = TargetPoint[size_t(targetPointIndex)]->child(0);
    water->setActive(true);
    co_await tween(1, [&](float t) { water->setScale(clamp01(t)); });
}

void SnappingItem::AnimationFinished() {
    if (bMovingBack) return;
    stop("SnapToTarget");
    if (animationType != cellKind_) return StartMoveBack();

    // Empties the served target, so later tests pass over it, and resets the index so that a
    // repeated call cannot use up another.
    if (targetPointIndex >= 0) TargetPoint[size_t(std::exchange(targetPointIndex, -1))] = {};
    if (std::ranges::any_of(TargetPoint, [](Ref<Node> cell) { return bool(cell); })) {
        StartMoveBack();
        oneItemEnabledNo() = 1;
    } else {
        bIskoriscen = true;
        stage().camera().offer("NextPhase", 4);
    }
}

} // namespace kitchen

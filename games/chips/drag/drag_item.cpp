/*
 * Carries an item through a drag: picked up, tested against its targets, then snapped to a free
 * one or sent home. TestTarget runs either at the release or every 0.1 seconds during the drag,
 * and starts SnapToTarget on a hit. That sequence ends the drag, does what the arrival type asks
 * and offers a message to the camera's node, where the scene's controller sits. A miss goes
 * through StartMoveBack and ends in settle.
 */
#include "games/chips/drag/drag_item.h"

namespace kitchen::Crunchley {

Ref<Node> nearestFreeTarget(std::span<const Ref<Node>> targets, Vec2 point, float reach) {
    Ref<Node> nearest;
    for (Ref<Node> target : targets) {
        if (!target || target->childCount() > 0) continue;
        // Reach shrinks to the best gap so far. From 1.5, targets at 1.2 and then 0.8 leave the
        // second as nearest; at equal gaps the first one stays.
        if (const float gap = distance(point, target->worldPosition()); gap < reach) {
            nearest = target;
            reach = gap;
        }
    }
    return nearest;
}

void DragItem::onStart() {
    DragItemParent = stage().get("ActiveItemHolder");
    ParentOld = node().parent();
    StartPosition = node().worldPosition();
    if (!TestPoint) TestPoint = node().findChild("TestPoint");
    if (!TestPoint) TestPoint = node();
}

void DragItem::onFrame() {
    if (bDrag) follow(pointerGoal());
}

bool DragItem::canBePickedUp() const {
    // The scene waits for a snap's message, so nothing may cut that flight short.
    if (!live() || bIskoriscen || bMovingBack || bDrag || isRunning("SnapToTarget")) return false;
    const int turn = stage().shared<DragTurn>().OneItemEnabledNo;
    return turn < 0 || turn == ItemNo;
}

void DragItem::OnBeginDrag(const PointerEvent&) {
    if (!canBePickedUp()) return;
    stopAllSequences();
    // Home is taken anew at each pick-up, so a miss returns the item to where it last lay.
    StartPosition = node().worldPosition();
    grab();
    node().setParent(*DragItemParent);
    if (!bTestOnlyOnEndDrag) callEvery("TestTarget", 0, 0.1f, [this] { TestTarget(); });
    if (Shadow) {
        tutorial().StopTutorial();
        Shadow->color = white.withAlpha(0);
    }
    if (animationType == Arrival::Potato) sounds().Play_Sound(Sound::PickPotatoSound);
}

void DragItem::OnEndDrag(const PointerEvent&) {
    // A snap in mid-drag has already cleared bDrag, so lifting the finger afterwards does nothing.
    if (std::exchange(bDrag, false)) bTestOnlyOnEndDrag ? TestTarget() : StartMoveBack();
}

void DragItem::TestTarget() {
    if (const Ref<Node> target = nearestFreeTarget(TargetPoint, TestPoint->worldPosition(), testDistance))
        start("SnapToTarget", SnapToTarget(target));
    else if (bTestOnlyOnEndDrag)
        StartMoveBack();
}

Sequence DragItem::SnapToTarget(Ref<Node> target) {
    stage().shared<DragTurn>().OneItemEnabledNo = 0;
    // Cleared before the first wait, so that onFrame stops pulling the item to the finger during
    // the flight.
    bDrag = false;
    cancelCall("TestTarget");
    co_await endOfFrame();

    switch (animationType) {
    case Arrival::None: break;
    case Arrival::Potato:
        bIskoriscen = true;
        co_await flyOnto(target, node(), 5, node().scale);
        // Becoming a child is what marks the target as taken for nearestFreeTarget.
        node().setParent(*target);
        tutorial().StopTutorial();
        stage().camera().offer("NextPotato");
        setEnabled(false);
        break;
    case Arrival::PotatoHook:
        bIskoriscen = true;
        sounds().Play_Sound(Sound::PickPotatoSound);
        co_await flyOnto(target, node(), 2, Vec2(1));
        node().setParent(*target);
        stage().camera().offer("NextPotato");
        setEnabled(false);
        break;
    case Arrival::Peeler:
        co_await flyOnto(target, TestPoint, 5, node().scale);
        animator->play("peel");
        StartPosition = stage().get("PeelerStartPosition").worldPosition();
        stage().camera().offer("PeelingSlice");
        break;
    case Arrival::ChipsShelve:
        sounds().Play_Sound(Sound::PotatoBagSound);
        co_await flyOnto(target, node(), 5, node().scale);
        node().setParent(*target);
        stage().camera().offer("ChipsShelve");
        destroy();
        break;
    }
}

Sequence DragItem::flyOnto(Ref<Node> target, Ref<Node> part, float rate, Vec2 endScale) {
    // The offset makes the part land on the target, not the node: a node at (0, 0) with its part
    // at (0, 2) ends at (5, 3) for a target at (5, 5).
    const Vec2 from = node().worldPosition(), offset = part->worldPosition() - from, startScale = node().scale;
    const auto step = [&](float t) {
        node().setWorldPosition(lerp(from, target->worldPosition() - offset, t));
        node().scale = lerp(startScale, endScale, t);
    };
    co_await tween(rate, step);
}

Sequence DragItem::settle() {
    // Undoes the move into the ActiveItemHolder that OnBeginDrag made.
    node().setParent(*ParentOld);
    co_await fadeShadow(0, 1, 10, Tick::FrameAsPhysics);
}

Sequence DragItem::fadeShadow(float from, float to, float rate, Tick tick) {
    const auto shade = [&](float t) { Shadow->color = white.withAlpha(lerp(from, to, t)); };
    // Without a shadow it ends at once, and shade never touches the null reference.
    if (Shadow) co_await tween(rate, shade, tick);
}

} // namespace kitchen::Crunchley

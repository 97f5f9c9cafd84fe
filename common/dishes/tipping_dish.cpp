/*
 * Carries a dish from the drag through snapping and tipping to its exit. OnDrag watches the
 * distance to the snap place and starts SnapToTarget, which tips the dish, lets the pieces loose
 * and has onFrame hand them over as they fall. A dish dropped elsewhere goes home through
 * MoveBack, which also ends a used dish's turn. The turn is a flag shared through the stage, and
 * it keeps the other dishes from being dragged meanwhile.
 */
#include "common/dishes/tipping_dish.h"

#include "common/motion/flight.h"

namespace kitchen {
namespace {

// World units.
constexpr float testDistance = 1, highest = 2.4f;

struct DishTurn {
    bool bAnimationActive = false;
};

} // namespace

bool& TippingDish::bAnimationActive() const { return stage().shared<DishTurn>().bAnimationActive; }

void TippingDish::onCreate() {
    // The last scene may have been left while a dish was acting.
    bAnimationActive() = false;
    for (Ref<Collider> piece : content.collidersDishContent) piece->node().image().setSprite(pieceSprite());
}

void TippingDish::onStart() {
    ParentOld = node().parent();
    StartPosition = node().worldPosition();
}

void TippingDish::OnBeginDrag(const PointerEvent&) {
    bDrag = false;
    if (!mayDrag()) return;
    grab();
    start(HideShadow());
    node().setParent(*ActiveItemHolder);
    tutorial().StopTutorial();
}

void TippingDish::onFrame() {
    if (bDrag) follow({pointerGoal().x, std::min(pointerGoal().y, highest)});
    if (bTestChangeParent) ChangeParent();
}

void TippingDish::ChangeParent() {
    for (Ref<Collider> collider : content.collidersDishContent) {
        Node& piece = collider->node();
        if (piece.parent() != MoldParent.get() && piece.worldPosition().y < handOverHeight)
            piece.setParent(*MoldParent);
    }
}

void TippingDish::OnDrag(const PointerEvent&) {
    bDrag &= mayDrag();
    if (bDrag && distance(TestPoint->worldPosition(), SnapPosition->worldPosition()) < testDistance)
        start(SnapToTarget());
}

void TippingDish::OnEndDrag(const PointerEvent&) {
    if (std::exchange(bDrag, false) && !bAnimationActive()) start(MoveBack());
}

Sequence TippingDish::SnapToTarget() {
    // Lets go first, so that lifting the finger during the snap finds bDrag off and does not send
    // the dish home.
    bDrag = false;
    bIskoriscen = bAnimationActive() = true;
    co_await fly(node(), {.to = SnapPosition->worldPosition(), .rate = 2, .tick = Tick::PhysicsStep});

    tip();
    content.EnableColliders();
    bTestChangeParent = true;
    tutorial().StopTutorial();
    // The tipping clip from addDish is upright again after 3.7 s, so the dish leaves only when it
    // has finished.
    co_await seconds(4);

    bTestChangeParent = false;
    // On its way out the dish must not sweep the heap along.
    content.colliderDish->setEnabled(false);
    // flyHome heads for StartPosition, so shifting that turns the way home into the way out.
    StartPosition += exitShift_;
    start(MoveBack());
    co_await seconds(1);
    co_await finish();
}

Sequence TippingDish::MoveBack() {
    // A second call while the dish is already flying does nothing, so two flights never pull at
    // the same node.
    if (std::exchange(bMovingBack, true)) co_return;
    co_await flyHome();
    bMovingBack = false;
    // One that was only dropped on the way must not end another's turn.
    if (bIskoriscen) bAnimationActive() = false;
}

} // namespace kitchen

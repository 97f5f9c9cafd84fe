/*
 * Lets the popsicle be dragged from its resting place into the pot and flies it back when it is
 * let go. A drag starts a repeated test of the tip, and each crossing of the pot's edge changes
 * both the parent and the pose. Every way of ending a drag goes through letGo, which stops the
 * test before the flight home.
 */
#include "games/icecream/melt_chocolate/add_chocolate.h"

#include "common/motion/flight.h"

namespace kitchen::Icecream {
namespace {
constexpr float poseChange = 0.3f;
}

void AddChocolate::Show() {
    ParentOld = node().parent();
    StartPosition = StartPos2->worldPosition();
    start(CShow());
}

Sequence AddChocolate::CShow() {
    co_await fly(node(), {.to = StartPosition, .from = StartPos1->worldPosition(), .tick = Tick::FrameAsPhysics});
    bEnabled = true;
    tutorial().ShowTutorial(2);
}

void AddChocolate::OnBeginDrag(const PointerEvent&) {
    if (!bEnabled || bMovingBack || bDrag) return;
    animPopsicle->crossFade("beginDrag", poseChange);
    grab();
    callEvery("TestTarget", 0, 0.1f, call(*this, &AddChocolate::TestTarget));
}

void AddChocolate::onFrame() {
    if (bDrag) followWithinBowl();
}

void AddChocolate::TestTarget() {
    // A tip that is held against the pot's side or bottom is still in it.
    const bool inside = bInBowl ? TestPoint->worldPosition().y < LimitTopLeft->worldPosition().y : tipIsInBowl();
    // Acts only when the answer changes; otherwise the dipping pose would be started afresh every
    // 0.1 seconds and might never reach its event.
    if (std::exchange(bInBowl, inside) == inside) return;
    node().setParent(inside ? *BowlParent : *ParentOld);
    animPopsicle->crossFade(inside ? "active" : "drag1", poseChange);
    if (inside) tutorial().StopTutorial();
}

void AddChocolate::OnEndDrag(const PointerEvent&) {
    if (bDrag) letGo();
}

void AddChocolate::EndAddingChocolate() {
    letGo();
    bEnabled = false;
}

void AddChocolate::letGo() {
    bDrag = bInBowl = false;
    cancelCall("TestTarget");
    if (!bMovingBack) start(MoveBack());
}

Sequence AddChocolate::MoveBack() {
    bMovingBack = true;
    animPopsicle->crossFade("endDrag", poseChange);
    co_await fly(node(), {.to = StartPosition, .rate = 1.5f, .tick = Tick::FrameAsPhysics});
    // The old parent is restored only after the flight, so a popsicle let go in the pot keeps the
    // pot's layer on its way out.
    node().setParent(*ParentOld);
    bMovingBack = false;
}

} // namespace kitchen::Icecream

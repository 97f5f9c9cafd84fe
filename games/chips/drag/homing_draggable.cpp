/*
 * Sends a dropped item home in one sequence that must not run twice at once.
 */
#include "games/chips/drag/homing_draggable.h"

#include "common/motion/flight.h"

namespace kitchen::Crunchley {

void HomingDraggable::StartMoveBack() {
    cancelCall("TestTarget");
    if (!bMovingBack) start(MoveBack());
}

Sequence HomingDraggable::flyHome() {
    co_await endOfFrame();
    co_await fly(node(), {.to = StartPosition, .rate = 2, .tick = Tick::FrameAsPhysics});
}

Sequence HomingDraggable::MoveBack() {
    bMovingBack = true;
    co_await flyHome();
    co_await settle();
    co_await physicsStep();
    // Cleared last, so a DragItem can't be picked up while flying or settling.
    bMovingBack = false;
}

} // namespace kitchen::Crunchley

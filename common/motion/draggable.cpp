/*
 * Moves a dragged item by easing it towards a goal that keeps the grab offset, and ends a drag
 * that a loss of focus cut short.
 */
#include "common/motion/draggable.h"

namespace kitchen {

void Draggable::grab() {
    bDrag = true;
    diffPos = node().worldPosition() - input().pointerWorld();
}

void Draggable::follow(Vec2 goal) {
    const Vec2 position = node().worldPosition();
    if (TestTopMovementLimit && TopMovementLimit) {
        // With the test point 2 above the item and the limit at 5, the goal stops at 3.
        const float reach = TestTopMovementLimit->worldPosition().y - position.y;
        goal.y = std::min(goal.y, TopMovementLimit->worldPosition().y - reach);
    }
    node().setWorldPosition(lerp(position, goal, frameTime() * 10));
}

void Draggable::onFocus(bool focused) {
    const bool regained = focused && !appFoucs;
    appFoucs = focused;
    if (regained && std::exchange(bDrag, false)) onDragInterrupted();
}

} // namespace kitchen

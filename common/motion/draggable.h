#pragma once

#include "framework/framework.h"

namespace kitchen {

/// The base of whatever trails the finger: tools, ingredients, dishes. Places are world units.
class Draggable : public GameComponent, public DragHandler {
public:
    /// With both set, the first, a point of the item, never rises above the second.
    Ref<Node> TestTopMovementLimit, TopMovementLimit;
    /// The finger holds the item.
    bool bDrag = false;

protected:
    /// Starts the drag, keeping the item where it is under the finger.
    void grab();
    /// Where the finger wants the item.
    Vec2 pointerGoal() const { return input().pointerWorld() + diffPos; }
    /// One frame's soft step towards `goal`, held under the top limit.
    void follow(Vec2 goal);

    /// The app got its focus back in the middle of a drag, whose end may never come. `bDrag` is cleared already.
    virtual void onDragInterrupted() = 0;

private:
    void onFocus(bool focused) final;

    Vec2 diffPos{};
    bool appFoucs = true;
};

} // namespace kitchen

#pragma once

#include "common/motion/draggable.h"

namespace kitchen::Crunchley {

/// Something that trails the finger, and flies home when it is let go for nothing.
class HomingDraggable : public Draggable {
public:
    /// Home, in world units.
    Vec2 StartPosition{};
    /// "Used": it can no longer be picked up.
    bool bIskoriscen = false;
    /// It is flying home, and cannot be caught.
    bool bMovingBack = false;

    /// Ends the repeating call "TestTarget" and sends it home. A flight that is under way goes on.
    void StartMoveBack();

protected:
    virtual Sequence flyHome();
    /// What it does once it is home, before it can be picked up again.
    virtual Sequence settle() { co_return; }

private:
    void onDragInterrupted() final { StartMoveBack(); }
    Sequence MoveBack();
};

} // namespace kitchen::Crunchley

#pragma once

#include "common/motion/draggable.h"

namespace kitchen::Crunchley {

class PeelPotatoScene;

/// The base of the tools that work on the potato, a step at a time, for as long as they are held over it.
/// They stay where they are let go.
class RubbingTool : public Draggable {
public:
    Ref<PeelPotatoScene> pps;
    /// The point that must lie over the potato.
    Ref<Node> TestPoint;
    /// "Used": it is done with this potato, and waits for the scene to bring the next.
    bool bIskoriscen = false;

    /// Switches it off for good. Its picture stays.
    void retire();

    void OnBeginDrag(const PointerEvent&) final;
    void OnEndDrag(const PointerEvent&) final;

protected:
    /// `period` is the seconds from one step to the next.
    explicit RubbingTool(float period) : period_(period) {}

    virtual void switchOn() {}
    /// However the drag ends.
    virtual void switchOff() {}
    virtual void hitPotato() = 0;
    virtual void missPotato() {}

private:
    void onFrame() final;
    void onDragInterrupted() final { putDown(); }

    void putDown();
    void TestTarget();

    float period_;
};

} // namespace kitchen::Crunchley

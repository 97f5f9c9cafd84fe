#pragma once

#include "games/icecream/drag/bowl_tool.h"

namespace kitchen::Icecream {

/// The popsicle that is dipped. While its tip is in the pot it bobs, and each bob is reported as a dip.
class AddChocolate final : public BowlTool {
public:
    /// Has the states "beginDrag", "drag1", "active" (dipping) and "endDrag".
    Ref<Animator> animPopsicle;
    /// Where it glides in from, and where it rests.
    Ref<Node> StartPos1, StartPos2;
    /// It may be dragged.
    bool bEnabled = false;

    void Show();
    /// Sends it back to rest for good.
    void EndAddingChocolate();
    /// The event of the dipping animation.
    void AddChocolateAnimFinised() { stage().camera().send("AddChocolateAnimFinised"); }

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    void onFrame() override;
    void onDragInterrupted() override { letGo(); }

    void TestTarget();
    void letGo();
    Sequence CShow();
    Sequence MoveBack();
};

} // namespace kitchen::Icecream

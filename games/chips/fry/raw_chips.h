#pragma once

#include "games/chips/drag/homing_draggable.h"

namespace kitchen::Crunchley {

/// A chip in the frying basket. Once it is done it can be carried to the tray, and then sends "NextPhase" "Chips".
class RawChips final : public HomingDraggable {
public:
    /// The frying went well, and the chip may be taken.
    bool bEnabled = false;
    /// The places on the tray.
    std::vector<Ref<Node>> TargetPoint;
    /// World units.
    float testDistance = 0.5f;
    /// How much bigger it is in the hand and on the tray.
    float scaleFactor = 1;

    bool canBePickedUp() const { return bEnabled && !bMovingBack && !bIskoriscen && !bDrag; }
    /// Makes its present place and size the ones to come back to.
    void SetFryerStartPostionAndScale();

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    void onStart() override;
    void onFrame() override;
    Sequence flyHome() override;
    Sequence settle() override;

    void TestTarget();
    Sequence SnapToTarget(Ref<Node> target);

    Ref<Node> ParentOld;
    Vec2 StartScale{1, 1};
};

} // namespace kitchen::Crunchley

#pragma once

#include "common/drag/snapping_item.h"

namespace kitchen::Frostwick {

/// The slushy game's pitcher and mould. By `animationType`, a snap
/// - "PitcherFillMold": pours into one cell, and sends "NextPhase" 4 after the last;
/// - "Mold": goes into the freezer, and sends "NextPhase" 5.
class DragItem final : public SnappingItem {
public:
    DragItem() : SnappingItem("PitcherFillMold") {}

    /// Only the item with this `ItemNo` may be dragged. Every snap sets it to 0.
    static int& OneItemEnabledNo(Stage& stage);

    void OnBeginDrag(const PointerEvent& event) override;

private:
    int& oneItemEnabledNo() const override { return OneItemEnabledNo(stage()); }
    Sequence actAt(Ref<Node> target) override;
    void onMoveBack() override;
};

} // namespace kitchen::Frostwick

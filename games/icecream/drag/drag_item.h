#pragma once

#include "common/drag/snapping_item.h"

namespace kitchen::Icecream {

/// The ice-cream game's ingredients, bowls and moulds. By `animationType`, a snap
/// - "Ingredient": stays on the target, and sends "NextPhase";
/// - "Cream", "Flour", "Sugar", "Milk", "Sirup": pours, sends "NextPhase" before and after, and flies away;
/// - "Mold", "IceCramBowl": goes into the freezer, and sends "CloseFreezer".
class DragItem final : public SnappingItem {
public:
    DragItem() : SnappingItem("Cream") {}

    /// -1 lets any item be dragged; otherwise only those with this `ItemNo`. Every snap sets it to 0.
    static int& OneItemEnabledNo(Stage& stage);

private:
    struct Pour;

    int& oneItemEnabledNo() const override { return OneItemEnabledNo(stage()); }
    Sequence actAt(Ref<Node> target) override;

    Sequence settleOn(Ref<Node> target);
    Sequence pourAt(Ref<Node> target, Pour pour);
};

} // namespace kitchen::Icecream

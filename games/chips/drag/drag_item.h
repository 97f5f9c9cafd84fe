#pragma once

#include <span>

#include "games/chips/drag/homing_draggable.h"

namespace kitchen::Crunchley {

/// Whose turn it is to be dragged: `stage().shared<DragTurn>()`.
struct DragTurn {
    /// The `ItemNo` of the items that may move; below 0, all may. Every snap sets it to 0.
    int OneItemEnabledNo = 0;
};

/// The nearest of the targets within `reach` world units of `point` that hold nothing yet, if there is one.
Ref<Node> nearestFreeTarget(std::span<const Ref<Node>> targets, Vec2 point, float reach);

/// A potato, the peeler or a bag of chips: it flies onto the nearest free target and tells the scene's controller.
class DragItem final : public HomingDraggable {
public:
    enum class Arrival {
        None,
        Potato,      ///< stays in the basket; sends "NextPotato"
        PotatoHook,  ///< grows to full size and stays on the hook; sends "NextPotato"
        Peeler,      ///< plays "peel" and can be dragged on; sends "PeelingSlice"
        ChipsShelve, ///< stays on the shelf, without this component; sends "ChipsShelve"
    };

    int ItemNo = 0;
    Arrival animationType = Arrival::None;
    /// Empty nodes. An item that stays becomes its target's child, and so fills it.
    std::vector<Ref<Node>> TargetPoint;
    /// The part of the item that must come near a target. With none: the child "TestPoint", or the item itself.
    Ref<Node> TestPoint;
    /// World units.
    float testDistance = 1.5f;
    /// Off, the item snaps in the middle of the drag.
    bool bTestOnlyOnEndDrag = true;
    /// Optional; hidden while the item is away. Picking up an item that has one also puts the hand away.
    Ref<Image> Shadow;
    /// The peeler's.
    Ref<Animator> animator;

    /// Lying still, and it is this item's turn.
    bool canBePickedUp() const;

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

    Sequence HideShadow() { return fadeShadow(1, 0, 10, Tick::Frame); }
    Sequence ShowShadow() { return fadeShadow(0, 1, 3, Tick::Frame); }

private:
    void onStart() override;
    void onFrame() override;
    Sequence settle() override;

    void TestTarget();
    Sequence SnapToTarget(Ref<Node> target);
    /// Puts `part` of the item on the target, even if that moves meanwhile.
    Sequence flyOnto(Ref<Node> target, Ref<Node> part, float rate, Vec2 endScale);
    Sequence fadeShadow(float from, float to, float rate, Tick tick);

    Ref<Node> ParentOld, DragItemParent;
};

} // namespace kitchen::Crunchley

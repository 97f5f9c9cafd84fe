#pragma once

#include "common/drag/shadowed_draggable.h"

namespace kitchen {

/// What the ice-cream and the slushy drag items share: near one of its targets the item snaps there, and anywhere
/// else it flies home. What a snap does is each game's own. A touch during the set-up or a snap is ignored, so the
/// message that the scene waits for always comes.
class SnappingItem : public ShadowedDraggable {
public:
    /// The item moves only while its game's `OneItemEnabledNo` is this, or negative.
    int ItemNo = 0;
    /// The kind, which picks what a snap does.
    std::string animationType;
    Ref<Animator> animator;

    /// The point that is tested against the targets; with none, the child "TestPoint" or the item itself.
    Ref<Node> TestPoint;
    /// An empty one is used up.
    std::vector<Ref<Node>> TargetPoint;
    /// The snap radius, in world units.
    float testDistance = 1.5f;
    /// Off, the item snaps while the finger is still down.
    bool bTestOnlyOnEndDrag = true;

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;
    void TestTarget();
    void StartMoveBack();

    // For the events of the item's own animation.
    /// Makes the water, the first child of the present target, grow for a second.
    void PitcherFillMold() { start(WPitcherFillMold()); }
    void AnimationFinished();

protected:
    /// `cellKind` is the kind that serves its targets one by one, and uses each up.
    explicit SnappingItem(std::string_view cellKind) : cellKind_(cellKind) {}

    virtual int& oneItemEnabledNo() const = 0;
    /// What the item's kind does at the target.
    virtual Sequence actAt(Ref<Node> target) = 0;
    /// The item sets off for home.
    virtual void onMoveBack() {}

    /// A third of a second.
    Sequence glideTo(Ref<Node> target);
    /// Uses the item up: it shrinks to `scale` on its way to the target in the freezer, and rests for 0.1 s.
    Sequence goIntoFreezer(Ref<Node> target, Vec2 scale);

    void onStart() override { start("SetUp", setUp()); }
    void onFrame() override;

private:
    void onDragInterrupted() override { StartMoveBack(); }

    Sequence setUp();
    Sequence SnapToTarget(Ref<Node> target);
    Sequence MoveBack();
    Sequence WPitcherFillMold();

    std::string_view cellKind_;
    Ref<Node> DragItemParent;
    /// The target that the last test found, or -1.
    int targetPointIndex = -1;
};

} // namespace kitchen

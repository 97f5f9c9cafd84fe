#pragma once

#include "common/motion/draggable.h"

namespace kitchen::Frostwick {

/// Lets the child take a straw to the lid. What the finger carries is this node, standing in for the chosen straw.
class Straw final : public Draggable {
public:
    /// The straws on offer. Each has a collider and an image, and its first child marks what goes into the hole.
    std::vector<Ref<Node>> straws;
    /// The straw in the lid, and the lid's hole.
    Ref<Node> strawCup, TargetPoint;
    /// A child, put where the chosen straw has its mark.
    Ref<Node> testPoint;
    /// Shown once a straw is in the lid.
    Ref<Node> ButtonNext;
    Ref<Animator> animSplashCup;

    bool bEnabled = false;
    /// A straw sits in the lid.
    bool bStarwInCup = false;

private:
    void onFrame() override;
    void onDragInterrupted() override { start(MoveBack()); }

    void pick();
    void TestTarget();
    Sequence SnapToTarget();
    void putInLid();
    Sequence MoveBack();

    /// The chosen straw, unseen in its place among the others.
    Ref<Node> strawOriginal;
    /// A straw is on its way into the lid, or has only just arrived.
    bool bIskoriscen = false;
    bool bMovingBack = false;
};

} // namespace kitchen::Frostwick

#pragma once

#include "common/motion/draggable.h"

namespace kitchen::Icecream {

/// Rubbed over the bowl it gathers a ball, and carried to the cone or the cup it puts it there. A ball that is being
/// put always arrives: touches meanwhile are ignored.
class IceCreamScoop final : public Draggable {
public:
    /// The scoop's head; its scale is the size of the ball, its child.
    Ref<Node> TestPoint;
    Ref<Image> imgIceCreamBall;
    /// Where in the bowl balls are gathered.
    Ref<Node> TargetPoint1;
    /// The slots in the order of serving; each has its ball as its first child.
    std::vector<Ref<Node>> TargetPointsIceCream;
    /// Where the scoop rests, and where it lets a ball drop.
    Ref<Node> ScoopP1, ScoopSnapPos;

    /// The ball on the scoop is whole.
    bool bIceCreamBall = false;
    bool bPutIceCream = false, bMovingBack = false;
    /// "Used": every ball is served.
    bool bIskoriscen = false;

    void InitStart();
    /// The slots that are neither filled nor being filled.
    int slotsLeft() const;

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;
    void StartMoveBack();

private:
    void onFrame() override;
    void onDragInterrupted() override { StartMoveBack(); }

    void TestTarget();
    void countBall();
    Sequence ShowIceCreamBall();
    Sequence PutIceCream();
    Sequence dropBall();
    Sequence MoveBack();

    /// The slot of the next ball.
    Ref<Node> TargetPoint2;
    Vec2 StartPosition{};
    float StartRotation = 0;
    /// The finger is still down while a ball is being put.
    bool bTmpDrag = false;
};

} // namespace kitchen::Icecream

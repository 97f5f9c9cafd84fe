#pragma once

#include "common/dishes/dish_content.h"
#include "common/drag/shadowed_draggable.h"

namespace kitchen {

/// What the two games' draggable dishes share: carried over its place, the dish snaps there, tips its pieces out and
/// flies off. Only one dish acts at a time.
class TippingDish : public ShadowedDraggable {
public:
    /// Pieces that fall below this world y go to `MoldParent`, so the dish must tip above it and the heap lie below.
    static constexpr float handOverHeight = 0.5f;

    DishContent content;
    /// The mould's or the blender's holder for the pieces.
    Ref<Node> MoldParent;
    /// Where the dish tips, and the point of it that must come within a world unit of there.
    Ref<Node> SnapPosition, TestPoint;
    Ref<Node> ActiveItemHolder;
    bool bFruit = true;
    bool bEnableDrag = true;

    /// The finger may take it now.
    bool mayDrag() const { return bEnableDrag && !bIskoriscen && !bMovingBack && !bAnimationActive(); }

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

protected:
    /// The emptied dish flies to `exitShift` world units from its home.
    explicit TippingDish(Vec2 exitShift = {}) : exitShift_(exitShift) {}

    /// Asked for each piece when the dish is created.
    virtual Sprite pieceSprite() = 0;
    /// Plays the animation and its sound.
    virtual void tip() = 0;
    /// A second after the dish began to leave: stops the pieces and tells the scene.
    virtual Sequence finish() = 0;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDragInterrupted() override { start(MoveBack()); }

    bool& bAnimationActive() const;
    void ChangeParent();
    Sequence SnapToTarget();
    Sequence MoveBack();

    Vec2 exitShift_;
    bool bTestChangeParent = false;
};

} // namespace kitchen

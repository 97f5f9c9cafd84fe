#pragma once

#include "baked/art/common/dishes.h"
#include "common/dishes/tipping_dish.h"
#include "framework/widgets/scene_frame.h"

namespace kitchen {

struct DishDef {
    std::string name = "Dish";
    /// The middle of the rim. The dish is 290 wide, and stands 112 lower.
    Vec2 at{};
    float scale = 1;
    Sprite back = art::common::dishes::back_pink, front = art::common::dishes::front_pink;
    /// Up to 12, each about 64 across; as bodies they are 48 across.
    int pieces = 12;
    /// The side over which it pours: -1 left, 1 right.
    float side = -1;
};

/// The pieces come down about this far from the tipping dish's origin, on its pouring side, give or take 50.
inline constexpr float dishPourReach = 190;

struct Dish {
    /// Has "AnimationHolder", and below that "DishBack", "Content" and "DishFront".
    Node& root;
    DishContent content;
    Image &shadow, &back, &front;
};

/// A glass dish with a heap of pieces that have no picture yet. Its states "DishFruit" and "DishIce" tip it over its
/// lip and right it again within 4 s. What catches the pieces needs a `Collider` with a `Shape::line`.
Dish addDish(Node& parent, const DishDef& def);

/// Makes the dish one that is dragged to `snap`, and whose pieces then belong to `catcher`.
template <std::derived_from<TippingDish> Script>
Script& makeTipping(const SceneFrame& frame, const Dish& dish, Node& snap, Node& catcher) {
    Script& script = dish.root.add<Script>();
    script.content = dish.content;
    script.Shadow = dish.shadow;
    script.TestPoint = dish.root;
    script.SnapPosition = snap;
    script.MoldParent = catcher;
    script.ActiveItemHolder = frame.activeItems;
    return script;
}

} // namespace kitchen

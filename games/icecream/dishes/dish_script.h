#pragma once

#include "common/dishes/tipping_dish.h"

namespace kitchen::Icecream {

/// A dish of the fruit that was cut. Once tipped it leaves to the left, and sends "DishUsed".
class DishScript final : public TippingDish {
public:
    DishScript() : TippingDish({-6, 0}) {}

    /// A piece of each fruit, by its number less one.
    std::vector<Sprite> fruitsSprites;
    /// Each piece shows any of the cut fruits, and not just the first.
    bool bMixedFruit = false;

private:
    Sprite pieceSprite() override;
    void tip() override;
    Sequence finish() override;
};

} // namespace kitchen::Icecream

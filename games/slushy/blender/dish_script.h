#pragma once

#include "common/dishes/tipping_dish.h"

namespace kitchen::Frostwick {

/// The dish of ice or of fruit that is tipped into the blender. It sends "DishUsed" with 1 for ice and 0 for fruit.
class DishScript final : public TippingDish {
private:
    Sprite pieceSprite() override;
    void tip() override;
    Sequence finish() override;
};

} // namespace kitchen::Frostwick

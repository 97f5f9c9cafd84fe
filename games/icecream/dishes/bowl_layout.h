#pragma once

#include "common/dishes/dish_layout.h"
#include "games/icecream/dishes/dish_fruits.h"

namespace kitchen::Icecream {

/// Makes the dish one that pours at `place` when it is tapped, into `catcher`. Its `ItemAction` starts disabled.
DishFruits& makeTapToPour(const Dish& dish, Node& place, Node& catcher);

} // namespace kitchen::Icecream

/*
 * Turns a tap into either a pour of the node's own bowl or a report, depending on
 * `gamePhaseState`.
 */
#include "games/icecream/dishes/item_action.h"

#include "games/icecream/dishes/dish_fruits.h"

namespace kitchen::Icecream {

bool ItemAction::act() {
    if (gamePhaseState != "DishFruits") return report("Refrigerator") || report("Plug");
    auto& bowl = node().get<DishFruits>();
    bowl.start(bowl.InsertFruits2());
    return true;
}

} // namespace kitchen::Icecream

/*
 * Turns an ordinary dish into a bowl that pours when tapped, by adding the tap target and
 * `DishFruits` to its root.
 */
#include "games/icecream/dishes/bowl_layout.h"

#include "games/icecream/dishes/item_action.h"

namespace kitchen::Icecream {

DishFruits& makeTapToPour(const Dish& dish, Node& place, Node& catcher) {
    // It never stands on the worktop.
    dish.shadow.setEnabled(false);
    auto& tap = dish.root.add<ItemAction>();
    tap.gamePhaseState = "DishFruits";
    // `InsertFruits` enables it once the bowl has arrived, so it can't be tapped on the way.
    tap.setEnabled(false);

    auto& bowl = dish.root.add<DishFruits>();
    bowl.content = dish.content;
    bowl.EndPosition = place;
    bowl.EndParent = catcher;
    return bowl;
}

} // namespace kitchen::Icecream

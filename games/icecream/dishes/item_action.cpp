#include "games/icecream/dishes/item_action.h"

#include "games/icecream/dishes/dish_fruits.h"

namespace kitchen::Icecream {

void ItemAction::OnPointerDown(const PointerEvent&) {
    if (!bClickForAction || !bEnabled) return;
    if (gamePhaseState == "DishFruits") {
        auto& bowl = node().get<DishFruits>();
        bowl.start(bowl.InsertFruits2());
    } else if (gamePhaseState == "Refrigerator" || gamePhaseState == "Plug") {
        stage().camera().send("NextPhase", gamePhaseState);
    } else {
        return;
    }
    bEnabled = false;
    setEnabled(false);
}

Sequence ItemAction::WaitEnable(float time) {
    co_await seconds(time);
    bEnabled = true;
}

} // namespace kitchen::Icecream

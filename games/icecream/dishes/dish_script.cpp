/*
 * Chooses the pieces shown in a dish from the fruits that were cut, and plays its tipping and
 * leaving.
 */
#include "games/icecream/dishes/dish_script.h"

#include "shell/state/icecream_data.h"

namespace kitchen::Icecream {

Sprite DishScript::pieceSprite() {
    const auto& cut = stage().shared<GameData>().SlicedFruit;
    int fruit = bMixedFruit ? -1 : cut[0];
    // Draws again on an empty slot (-1), but gives up after 100 tries so that it ends even if none
    // is filled.
    for (int draws = 0; bMixedFruit && fruit == -1 && draws < 100; ++draws)
        fruit = cut[size_t(stage().random.range(0, int(cut.size())))];
    // Fruit 3 takes sprite 2; anything below 1 falls back to the first.
    return fruitsSprites.at(size_t(std::max(fruit, 1) - 1));
}

void DishScript::tip() {
    if (!bFruit) return;
    content.animDish->play("DishFruit");
    sounds().Play_Sound(Sound::InsertFruit, 0.3f);
}

Sequence DishScript::finish() {
    content.DisableRigidbodys();
    stage().camera().send("DishUsed");
    co_await seconds(1);
    node().setActive(false);
}

} // namespace kitchen::Icecream

/*
 * Fills in the steps of the tipping dish for its two uses, with `bFruit` choosing the picture,
 * animation, sound and message.
 */
#include "games/slushy/blender/dish_script.h"

#include "baked/art/slushy/moulds.h"
#include "common/fruits/fruits.h"
#include "shell/state/slushy_data.h"

namespace kitchen::Frostwick {

Sprite DishScript::pieceSprite() {
    const GameData& chosen = stage().shared<GameData>();
    // Flavours count from 1, and 0 falls back to the first fruit, while moulds count from 0.
    if (bFruit) return trueFruits[size_t(std::max(chosen.selectedFlavor, 1) - 1)].piece;
    return art::slushy::moulds::ices.at(size_t(chosen.selectedMold));
}

void DishScript::tip() {
    content.animDish->play(bFruit ? "DishFruit" : "DishIce");
    sounds().Play_Sound(bFruit ? Sound::InsertFruit : Sound::InsertIce);
}

Sequence DishScript::finish() {
    content.DisableRigidbodys(true);
    stage().camera().send("DishUsed", bFruit ? 0 : 1);
    co_await physicsStep();
}

} // namespace kitchen::Frostwick

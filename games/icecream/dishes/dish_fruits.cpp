/*
 * Moves a bowl in, waits for a tap, then pours its pieces into another node and moves it out
 * again. `InsertFruits` must run first, as it notes where to return to.
 */
#include "games/icecream/dishes/dish_fruits.h"

#include "common/motion/flight.h"
#include "games/icecream/dishes/item_action.h"

namespace kitchen::Icecream {

Sequence DishFruits::slide(Vec2 from, Vec2 to) {
    return fly(node(), {.to = to, .from = from, .rate = 0.8f, .lift = 5});
}

Sequence DishFruits::InsertFruits() {
    co_await seconds(1);
    StartPos = node().worldPosition();
    co_await slide(StartPos, EndPosition->worldPosition());
    node().get<ItemAction>().setEnabled(true);
    tutorial().ShowTutorial(6);
}

Sequence DishFruits::InsertFruits2() {
    tutorial().StopTutorial();
    content.animDish->play("DishFruit");
    content.EnableColliders();
    co_await seconds(1);
    sounds().StopAndPlay_Sound(Sound::InsertFruit);
    // The pieces change parent before the bowl leaves, or they would slide away with it.
    content.DishContentParent->setParent(*EndParent);
    co_await seconds(3);
    content.DisableRigidbodys();
    // Sent before the slide, so the next phase needn't wait for the bowl to go.
    stage().camera().offer("NextPhase", "InsertFruitsEnd");
    co_await slide(EndPosition->worldPosition(), StartPos);
}

} // namespace kitchen::Icecream

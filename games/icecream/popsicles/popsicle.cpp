/*
 * Updates a popsicle's pictures from the choices in the record.
 */
#include "games/icecream/popsicles/popsicle.h"

#include "games/icecream/popsicles/choices.h"

namespace kitchen::Icecream {
namespace {
namespace parts = art::icecream::popsicles;
}

void Popsicle::dress(const GameData& data) const {
    // Until a body has been captured, the plain one from addPopsicle() stays.
    if (data.FinishedIceCreamTex) picture->setSprite(data.FinishedIceCreamTex);
    Chocolate->setSprite(chosen(layered ? parts::layeredCoat : parts::fruitCoat, data.selectedChocolateNo));
    // Only a layered popsicle has StickT and StickB set.
    if (!layered) return;
    StickT->setSprite(chosen(parts::handles, data.selectedStickNo));
    StickB->setSprite(chosen(parts::shaft, data.selectedStickNo));
}

} // namespace kitchen::Icecream

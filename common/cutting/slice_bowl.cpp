/*
 * Fills the waiting bowl with slices of the cut fruits, switches it on and sends the knife away.
 */
#include "common/cutting/slice_bowl.h"

#include "common/motion/flight.h"

namespace kitchen {

void SliceBowl::show(std::span<const int> fruits) {
    // Deals the fruits out in turn, so the list must not be empty: nine slices of fruits 3 and 7
    // come to five and four.
    for (size_t i = 0; i < heap.size(); ++i) heap[i]->setSprite(slices[size_t(fruits[i % fruits.size()] - 1)]);
    node().setActive(true);
    start(fly(board->knife->node(), {.to = board->fruitHidePosition->worldPosition(), .rate = 2}));
}

} // namespace kitchen

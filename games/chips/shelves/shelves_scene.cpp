/*
 * Shuffles the bags, then flies them in two at a time and counts them onto the shelves. A
 * "ChipsShelve" message adds one to BagsInPlace, which is also the index of the next pair, so a
 * new pair comes only on an even count.
 */
#include "games/chips/shelves/shelves_scene.h"

#include "common/motion/flight.h"

namespace kitchen::Crunchley {

Sequence ShelvesScene::arrive() {
    for (int swaps = 0; swaps < 20; ++swaps) {
        const int b = stage().random.range(0, bagCount), c = stage().random.range(0, bagCount);
        std::swap(ChipsBags[size_t(b)], ChipsBags[size_t(c)]);
    }
    ads().DestoryNativeBanner();
    ads().DestoryBanner();
    transition().ShowScene();
    co_await seconds(1);
    start(ShowChipsBag());
    blocker().SetBlockAll(false);
}

Sequence ShelvesScene::ShowChipsBag() {
    log::debug("Show{}", BagsInPlace);
    // No bag has the number 0, so nothing matches the turn until both have landed and it goes back
    // to 1, the bags' ItemNo.
    turn() = 0;
    const Ref<DragItem> first = ChipsBags[size_t(BagsInPlace)], second = ChipsBags[size_t(BagsInPlace + 1)];
    start(fly(first->node(), {.to = EndPos[0]->worldPosition(), .lift = 5}));
    co_await fly(second->node(), {.to = EndPos[1]->worldPosition(), .lift = 5});
    first->setEnabled(true);
    second->setEnabled(true);
    turn() = 1;

    if (BagsInPlace > 0) co_return;
    co_await seconds(1);
    // A quick child needs no hint, and nothing would put it away again.
    if (BagsInPlace > 0) co_return;
    tutorial().tutEndPos[0] = first->TargetPoint.front();
    tutorial().ShowTutorial(0);
}

void ShelvesScene::ChipsShelve() {
    if (BagsInPlace++ == 0) tutorial().StopTutorial();
    turn() = 1;
    if (BagsInPlace == bagCount) {
        log::debug("Kraj");
        animButtonNext->setActive(true);
        celebrate();
    } else if (BagsInPlace % 2 == 0) {
        // Counts 2 to 14 get here; 16 has gone to the ending above, so the index plus one stays
        // inside the array.
        log::debug("Show{}", BagsInPlace);
        start(ShowChipsBag());
    }
}

} // namespace kitchen::Crunchley

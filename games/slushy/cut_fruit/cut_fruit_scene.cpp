/*
 * Runs the cutting level: arrive() gives the board its fruit and number of pieces, and the board's
 * report that it is done leads to the bowl and the next scene.
 */
#include "games/slushy/cut_fruit/cut_fruit_scene.h"

namespace kitchen::Frostwick {
namespace {
/// Pieces to cut, by flavour.
constexpr std::array maxFruits{3, 2, 2, 5, 2, 5, 4, 2, 2, 2};
} // namespace

Sequence CutFruitScene::arrive() {
    requestInterstitialOnVivo();
    // The record counts flavours from 1, and 0 is taken as 1. Flavour 4 becomes fruit 3, which has
    // 5 pieces to cut.
    selectedFruit = std::max(record().selectedFlavor, 1) - 1;
    transition().ShowScene();
    co_await seconds(1);
    co_await board->beginCutting(selectedFruit, maxFruits.at(size_t(selectedFruit)));
    co_await seconds(1);
    tutorial().ShowTutorial(0);
    requestBanner();
}

Sequence CutFruitScene::LevelCompleted() {
    blocker().SetBlockAll(true);
    // The bowl is given the number counted from 1 again.
    bowl->show(std::array{selectedFruit + 1});
    co_await seconds(1);
    moveOnTo("MixSlush1");
}

} // namespace kitchen::Frostwick

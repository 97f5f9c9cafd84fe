/*
 * Leads the child through cutting the recipe's fruits, one at a time. The menu offers a choice,
 * the board runs the cutting, and `fruitDone` either brings the menu back or shows the bowl and
 * Next. The choices go into the shared record, whose `gameNo` also decides the number of fruits
 * and the scene that follows.
 */
#include "games/icecream/cut_fruit/cut_fruit_scene.h"

#include <fmt/format.h>

namespace kitchen::Icecream {

Sequence CutFruitScene::arrive() {
    record().FruitsToCut = makesPopsicle() ? 2 : 1;
    if (makesPopsicle()) {
        log::debug("IZBACI COKOLADU");
        buttonWhiteChocolate->destroy();
        buttonChocolate->destroy();
        // The row is shortened to match the two items just removed.
        fruitsButtonsHolder->size.x -= 320;
    }
    transition().ShowScene();
    co_await seconds(1);
    animBottomMenu->setBool("bShow", true);
    tutorial().ShowTutorial(0);
}

int CutFruitScene::piecesOf(int fruit) const {
    // Blueberries and cherries are small, and take one stroke each.
    constexpr std::array maxFruits{2, 2, 2, 3, 2, 3, 2, 2, 2, 2, 2, 2};
    // Two entries shorter than the other table: the chocolates are missing, because `arrive`
    // removes their buttons. Asking for them here would throw.
    constexpr std::array forPopsicle{1, 1, 1, 3, 1, 3, 1, 1, 1, 1};
    return makesPopsicle() ? forPopsicle.at(size_t(fruit)) : maxFruits.at(size_t(fruit));
}

void CutFruitScene::MenuItemClicked(int buttonNo) {
    // The menu can still be touched while it slides away.
    if (!animBottomMenu->getBool("bShow")) return;
    selectedFruit = buttonNo - 1;
    // Clearing "bShow" below also locks the menu until `fruitDone` sets it again, so only one
    // fruit is cut at a time.
    start("CSelectedFruit", board->beginCutting(selectedFruit, piecesOf(selectedFruit)));
    animBottomMenu->setBool("bShow", false);
    tutorial().StopTutorial();
}

void CutFruitScene::fruitDone() {
    // Stored counting from 1. For a popsicle, the first fruit goes into slot 0 and `fruitNo2`
    // becomes 2; the second goes into slot 1, and 2 of 2 completes the level.
    record().SlicedFruit.at(size_t(fruitNo2 - 1)) = selectedFruit + 1;
    if (fruitNo2 == record().FruitsToCut) {
        start(LevelCompleted());
    } else {
        ++fruitNo2;
        animBottomMenu->setBool("bShow", true);
    }
    logSlicedFruit();
}

Sequence CutFruitScene::LevelCompleted() {
    // Only the slots filled in this round are shown; later ones may hold something else.
    bowl->show(std::span(record().SlicedFruit).first(size_t(record().FruitsToCut)));
    co_await seconds(1);
    buttonNext->setActive(true);
}

void CutFruitScene::logSlicedFruit() const { log::debug("{}", fmt::join(record().SlicedFruit, "  ,  ")); }

void CutFruitScene::ButtonNextClicked() {
    logSlicedFruit();
    transition().HideSceneAndLoadNext(makesPopsicle() ? "FreezePopsicle" : "MixFill");
    blocker().blockFor(1);
    sounds().Play_ButtonClick();
}

void CutFruitScene::ButtonHomeClicked() {
    leaveFor("SelectScene");
    ads().SHowIntl(1);
}

void CutFruitScene::ButtonHomeYesClicked() {
    start(SetTimeScale(1, 1));
    leaveFor("SelectScene");
}

void CutFruitScene::ButtonHomeNoClicked() {
    start(SetTimeScale(1, 1));
    stayInGame();
}

} // namespace kitchen::Icecream

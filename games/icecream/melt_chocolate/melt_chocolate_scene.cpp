/*
 * Runs the melting and dipping as a chain in which each stage sets off the next. A chosen
 * chocolate brings in the dish, the poured dish reports a phase that starts the melting, and the
 * melted chocolate calls for the popsicle. Each dip then arrives as a message and deepens the
 * coat, until the fifth sends the popsicle away and shows the next button.
 */
#include "games/icecream/melt_chocolate/melt_chocolate_scene.h"

#include "common/motion/flight.h"
#include "games/icecream/dishes/item_action.h"
#include "games/icecream/popsicles/choices.h"

namespace kitchen::Icecream {

MeltChocolateScene::MeltChocolateScene() {
    receive("ChocolateSelected", &MeltChocolateScene::ChocolateSelected);
    receive("NextPhase", &MeltChocolateScene::NextPhase);
    receive("AddChocolateAnimFinised", &MeltChocolateScene::AddChocolateAnimFinised);
}

Sequence MeltChocolateScene::arrive() {
    blocker().SetBlockAll(true);
    const auto& data = stage().shared<GameData>();
    // The layout makes both kinds of popsicle. The one that doesn't belong to the recipe is
    // destroyed before the scene is shown, and from then on popsicle_ is the one to use.
    const bool layered = data.gameNo == 2;
    (layered ? fruitPopsicle : layeredPopsicle).root->destroy();
    popsicle_ = layered ? layeredPopsicle : fruitPopsicle;
    popsicle_.dress(data);
    popsicle_.Chocolate->node().setActive(false);
    co_await seconds(0.1f);
    transition().ShowScene();
    co_await seconds(1);
    tutorial().ShowTutorial(0);
    blocker().SetBlockAllDelay(2, false);
    requestBanner();
}

void MeltChocolateScene::ChocolateSelected(int number) {
    auto& data = stage().shared<GameData>();
    // Any number above 0 means that a choice has been made, so it has to be 0 on arrival for the
    // first tap to count.
    if (data.selectedChocolateNo > 0) return;
    data.selectedChocolateNo = number;
    blocker().blockFor(1);
    tutorial().StopTutorial();

    const Chocolate& chocolate = chosen(chocolates, number);
    DishChocolatePieces->ChangeSprites(chocolate.piece);
    DishFront->setSprite(chocolate.dishFront);
    DishBack->setSprite(chocolate.dishBack);
    MeltedChocolate->color = chocolate.color;
    // Dressed a second time, because the chocolate was not yet in the data on arrival.
    popsicle_.dress(data);
    sounds().Play_Sound(Sound::ButtonClick2);
    start(CHideChocolateSlider());
}

Sequence MeltChocolateScene::CHideChocolateSlider() {
    Node& dish = DishChocolatePieces->node();
    dish.setActive(true);
    co_await fade(chocolateSlider, 0, 1, 0.1f);
    co_await nextFrame();
    chocolateSlider->destroy();
    co_await fly(dish, {.to = dishEndPos->worldPosition(), .lift = 1});
    // Enabled only once the dish has arrived, so it can't be tipped while it is still flying.
    dish.get<ItemAction>().setEnabled(true);
    tutorial().ShowTutorial(1);
}

void MeltChocolateScene::NextPhase(const std::string& phase) {
    log::debug("{}", phase);
    if (phase == "InsertFruitsEnd") start(CMeltChocolate());
}

Sequence MeltChocolateScene::CMeltChocolate() {
    Node& melted = MeltedChocolate->node();
    melted.setActive(true);
    const Vec2 from = melted.worldPosition();
    const auto melt = [&](float t) {
        melted.setWorldPosition(lerp(from, MeltedChocolateEndPos->worldPosition(), t));
        IngredientsParent->alpha = 1 - clamp01(t);
        // Sinks by a step per frame, scaled by the frame time, so the pieces go down at the same
        // speed at any frame rate while they fade.
        IngredientsParent->position.y -= 0.05f * canvasPerWorld * frameTime();
    };
    co_await tween(0.2f, melt);
    DishChocolatePieces->node().destroy();
    addChocolate->Show();
}

void MeltChocolateScene::AddChocolateAnimFinised() {
    constexpr int dipsNeeded = 5;
    popsicle_.Chocolate->node().setActive(true);
    // Each dip adds a fifth: the first gives an alpha of 0.2, the fifth 1.
    popsicle_.Chocolate->color = white.withAlpha(float(++dips_) / dipsNeeded);
    if (dips_ < dipsNeeded) return;
    addChocolate->EndAddingChocolate();
    buttonNext->setActive(true);
}

} // namespace kitchen::Icecream

/*
 * Runs the garden as a cycle of digging and collecting. A dug-up potato calls FoundPotato, which
 * sends the shovel home, stops the hint timer and shows how to drag; the "NextPotato" message then
 * counts it and frees the shovel again. Between the two, no other plant can be dug.
 */
#include "games/chips/garden/potato_garden_scene.h"

#include "games/chips/drag/drag_item.h"
#include "shell/state/chips_data.h"

namespace kitchen::Crunchley {

Sequence PotatoGardenScene::arrive() {
    blocker().SetBlockAll(true);
    stage().shared<GameData>().potatoesCollected = 0;
    transition().ShowScene();
    requestBanner();
    co_await seconds(1);
    startHintTimer();
    blocker().SetBlockAll(false);
    stage().shared<DragTurn>().OneItemEnabledNo = 0;
}

void PotatoGardenScene::FoundPotato(Ref<Node> potato) {
    log::debug(" Enable Drag Potato");
    Shovel->DisableMoving();
    cancelCall("TestTutorial");
    stopShovelHint();
    tutorial().tutStartPos[0]->setWorldPosition(potato->worldPosition());
    tutorial().ShowTutorial(0);
}

// The timer has to be started again because FoundPotato cancelled it. The third potato brings up
// the Next button, but digging may go on until the sixth, after which the shovel stays put.
void PotatoGardenScene::NextPotato() {
    const int collected = ++stage().shared<GameData>().potatoesCollected;
    startHintTimer();
    log::debug("potatoes collected {}", collected);
    if (collected == fewestPotatoes) animButtonNext->setActive(true);
    if (collected < mostPotatoes) Shovel->EnableMoving();
}

void PotatoGardenScene::startHintTimer() {
    callEvery("TestTutorial", 1, 1, [this] { TestTutorial(); });
}

void PotatoGardenScene::TestTutorial() {
    if (!bEnabled) return;
    // The count starts at 4, so the first hint comes on the fourth tick; it then restarts from 0,
    // hides the hint at 6 and shows another at 8.
    if (++timeTutorial == periodTutorial - 2) stopShovelHint();
    // A child who is at work when a hint falls due has got the idea, and is not shown again.
    if (timeTutorial != periodTutorial || Shovel->bDrag) return;

    const Ref<PotatoPlant> plant = plantToPointAt();
    if (!plant) return;
    animShovelTutorial->node().parent()->setWorldPosition(plant->node().worldPosition());
    timeTutorial = 0;
    animShovelTutorial->setBool("digging", true);
    animShovelTutorial->play("tutorial");
}

Ref<PotatoPlant> PotatoGardenScene::plantToPointAt() const {
    std::vector<Ref<PotatoPlant>> untouched;
    for (Ref<PotatoPlant> plant : PotatoPositions) {
        if (plant->bFoundPotato) continue;
        if (plant->phase > 0) return plant;
        untouched.push_back(plant);
    }
    if (untouched.empty()) return {};
    return untouched[size_t(stage().random.range(0, int(untouched.size())))];
}

} // namespace kitchen::Crunchley

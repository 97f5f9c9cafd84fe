/*
 * Takes the scene from the choice of a juice to a full mould. A choice hides the strip and brings
 * in the bottle, a tap on the bottle starts the pour, and the end of the pour shows the next
 * button. The choice is kept in the shared game data, where juice number 0 means none yet, so the
 * strip's numbers have to start from 1.
 */
#include "games/icecream/make_popsicle/make_popsicle_scene.h"

#include "common/motion/flight.h"
#include "shell/state/icecream_data.h"

namespace kitchen::Icecream {

void MakePopsicleScene::onCreate() {
    auto& data = stage().shared<GameData>();
    data.gameNo = 1;
    data.selectedJuiceNo = 0;
    data.selectedJuiceCol = white;
    requestBanner();
}

Sequence MakePopsicleScene::arrive() {
    blocker().SetBlockAll(true);
    co_await seconds(0.1f);
    transition().ShowScene();
    co_await seconds(1);
    // Counted from 1.1 seconds in, so touches come back at about 2.9 seconds, some 0.8 after the
    // hint appears.
    blocker().SetBlockAllDelay(1.8f, false);
    co_await seconds(1);
    tutorial().ShowTutorial(0);
}

void MakePopsicleScene::JuiceSelected(int number) {
    auto& data = stage().shared<GameData>();
    tutorial().StopTutorial();
    // The first choice stands.
    const bool first = data.selectedJuiceNo == 0;
    if (first) {
        data.selectedJuiceNo = number;
        blocker().blockFor(1);
    }

    // Looked up from the stored number and not from the argument, so a second tap colours
    // everything as the first did.
    const Juice& juice = chosen(juices, data.selectedJuiceNo);
    if (animJuiceBottle.animator) animJuiceBottle.fillWith(juice);
    PopsicleJuice->color = data.selectedJuiceCol = juice.color;
    sounds().Play_Sound(Sound::ButtonClick2);
    if (first) start("HideJuiceSlider", HideJuiceSlider());
}

Sequence MakePopsicleScene::HideJuiceSlider() {
    co_await fade(juiceSlider, 0, 1, 0.1f);
    animJuiceBottle.root().setActive(true);
    co_await nextFrame();
    juiceSlider->destroy();
    animJuiceBottle.animator->play("Show");
    co_await seconds(1);
    tutorial().ShowTutorial(1);
}

void MakePopsicleScene::JuiceBottleClicked() {
    // The pour outlasts the block.
    if (isRunning("FillJuiceInMold")) return;
    blocker().blockFor(3);
    // A bottle that is caught on its way in needs no hint.
    stop("HideJuiceSlider");
    start("FillJuiceInMold", FillJuiceInMold());
    tutorial().StopTutorial();
}

Sequence MakePopsicleScene::FillJuiceInMold() {
    Node& juice = PopsicleJuice->node();
    juice.setScale(0);
    juice.setActive(true);
    animJuiceBottle.animator->crossFade("Fill", 0.2f);
    co_await seconds(1);
    sounds().Play_Sound(Sound::WaterSound2);
    co_await tween(0.3f, [&](float t) { juice.setScale(clamp01(t)); });
    co_await seconds(3);
    // The Fill clip on the bottle's animator also carries the mould back to the middle, with its
    // last keys at 6 seconds, so the bottle has to stay until then.
    animJuiceBottle.root().destroy();
    buttonNext->setActive(true);
}

void MakePopsicleScene::ButtonNextClicked() {
    stopAllSequences();
    auto& data = stage().shared<GameData>();
    data.FruitsToCut = 2;
    data.SlicedFruit = {-1, -1, -1};
    data.gameNo = 1;
    blocker().blockFor(1);
    leaveFor("CutFruit");
}

} // namespace kitchen::Icecream

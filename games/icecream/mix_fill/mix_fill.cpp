/*
 * Runs the scene in which ingredients go into the bowl one by one and are then stirred. Messages
 * reach NextPhase(): the name of a pour starts the bowl's part in WaitNextPhase(), and its "End"
 * form lets the next item be taken. After the fruit, beginMixing() hands over to onFrame(), which
 * stirs in each frame that the tools mark in the shared Mixing. stir() counts the progress up and
 * at last starts EndMixing(), which brings the button for leaving.
 */
#include "games/icecream/mix_fill/mix_fill.h"

#include "common/fruits/fruits.h"
#include "games/icecream/drag/drag_item.h"
#include "shell/state/icecream_data.h"

namespace kitchen::Icecream {

void MixFill::allowItem(int itemNo) { DragItem::OneItemEnabledNo(stage()) = itemNo; }

Sequence MixFill::arrive() {
    const GameData& data = stage().shared<GameData>();
    log::debug("{}", data.SlicedFruit[0]);
    // The record holds three entries, so the index stops at 2 even when 3 balls have been served.
    log::debug("{}  ,posluzeno {}", data.iceCreamBallIndex[size_t(std::min(data.iceCramBallsServed, 2))],
               data.iceCramBallsServed);
    // The record counts from 1 and has -1 for no choice: 3 gives index 2, and -1 gives 0.
    selectedFruit = size_t(std::max(data.SlicedFruit[0], 1) - 1);
    transition().ShowScene();
    // The tools read the same Mixing, so they can't be picked up until beginMixing() sets
    // bEnabled.
    mixing().bEnabled = mixing().bMixBowl = false;
    allowItem(0);
    co_await seconds(1);

    allowItem(1);
    dishFruit->ChangeSprites(fruitKinds.at(selectedFruit).piece);
    co_await seconds(1);
    // A quick child may be pouring already.
    if (DragItem::OneItemEnabledNo(stage()) == 1) tutorial().ShowTutorial(0);
    requestBanner();
}

void MixFill::NextPhase(const std::string& gameStatePhase) {
    log::debug("{}", gameStatePhase);
    constexpr std::string_view pours[]{"Milk", "Sugar", "PitcherFillMold", "Sirup"};
    // The place in `pours` decides the phase: "PitcherFillMold" is at index 2 and starts phase 3.
    if (const auto* pour = std::ranges::find(pours, gameStatePhase); pour != std::end(pours)) {
        start(WaitNextPhase(int(pour - pours) + 1));
    } else if (gameStatePhase == "MilkEnd") {
        tutorial().StopTutorial();
        allowItem(2);
    } else if (gameStatePhase == "SugarEnd") {
        allowItem(3);
        tutorial().ShowTutorial(4);
    } else if (gameStatePhase == "PitcherFillMoldEnd") {
        allowItem(4);
        tutorial().ShowTutorial(5);
    } else if (gameStatePhase == "SirupEnd") {
        allowItem(6);
        start(WaitNextPhase(5));
    } else if (gameStatePhase == "InsertFruitsEnd") {
        beginMixing();
    }
}

Sequence MixFill::WaitNextPhase(int phase) {
    tutorial().StopTutorial();
    co_await endOfFrame();
    // Each pour has its own delays for picture and sound: milk shows after 1 s and is heard after
    // 2 s, while sugar is heard after 0.8 s and shows after 1.8 s.
    if (phase == 1) {
        co_await seconds(1);
        animBowl->play("InsertMilk");
        co_await seconds(1);
        sounds().StopAndPlay_Sound(Sound::WaterSound);
    } else if (phase == 2) {
        co_await seconds(0.8f);
        sounds().StopAndPlay_Sound(Sound::FlourSound);
        co_await seconds(1);
        animBowl->play("InsertSugar");
    } else if (phase == 3) {
        co_await seconds(0.4f);
        animBowl->play("InsertWater");
        sounds().StopAndPlay_Sound(Sound::WaterSound);
    } else if (phase == 4) {
        co_await seconds(0.8f);
        animBowl->play("InsertSirup");
        sounds().StopAndPlay_Sound(Sound::SirupSound);
    } else {
        animBowlHolder->play("Closer");
        dishFruit->node().setActive(true);
        dishFruit->start(dishFruit->InsertFruits());
        tutorial().ShowTutorial(1);
    }
}

void MixFill::beginMixing() {
    log::debug("POCETAK MIKSIRANJA");
    allowItem(-1);
    mixing().bEnabled = true;
    // Leaving 0 lets onFrame() silence the mixing whenever the stirring pauses.
    mixingPhase = 1;
    DoughHolder->setActive(true);
    tutorial().ShowTutorial(2);
}

void MixFill::onFrame() {
    if (mixing().bMixBowl) {
        stir();
    } else if (mixingPhase != 0) {
        log::debug("STOP SOUND MIX");
        // Either tool may have been in use, so both sounds are stopped.
        sounds().Stop_Sound(Sound::MixerSound);
        sounds().Stop_Sound(Sound::MixerSound2);
        psSplashes->stopEmitting();
    }
}

void MixFill::stir() {
    // During phase 1 `mixingTime` runs from 0 to 1, so it serves directly as the blend: at 0.25
    // the base is a quarter visible and the ingredients have an alpha of 0.75.
    if (mixingPhase == 1) {
        imgDough->color = lerp(white.withAlpha(0), fruitKinds.at(selectedFruit).color, mixingTime);
        cgIngredientsParent->alpha = 1 - mixingTime;
        psSplashes->startColor = imgDough->color.withAlpha(1);
    }
    mixingTime += frameTime() * 0.5f;
    imgDough->node().rotation += frameTime() * 120;
    psSplashes->play();
    sounds().Play_Sound(mixing().bHandMixer ? Sound::MixerSound2 : Sound::MixerSound);

    // Passes once for each whole number exceeded: 1.01 makes the phase 2 and hides the
    // ingredients, and 4.01 makes it 5, after about eight seconds of stirring.
    if (mixingTime <= float(mixingPhase)) return;
    mixingPhase = int(std::ceil(mixingTime));
    if (mixingPhase == 2) MixIngredientdHolder->setActive(false);
    if (mixingPhase == 5) {
        sounds().Play_Sound(Sound::ActionCompleted);
        mixingPhase = -1;
        log::debug("Kraj");
        start(EndMixing());
    }
}

Sequence MixFill::EndMixing() {
    // Touches stay blocked for 2.5 s, until the button has had half a second to appear.
    blocker().SetBlockAll(true);
    // The other tool may still be here too, on its way home.
    for (Ref<Mixer> tool : MixerHolder->findAllBelow<Mixer>()) tool->EndMixing();
    co_await seconds(1);
    animBowl->play("EndMixing");
    psLevelCompleted->play();
    co_await seconds(1);
    animButtonNext->node().setActive(true);
    animButtonNext->play("ShowButton");
    co_await seconds(0.5f);
    blocker().SetBlockAll(false);
}

} // namespace kitchen::Icecream

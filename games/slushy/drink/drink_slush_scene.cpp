/*
 * Lets the child drink the slush by holding a finger on it. arrive() rebuilds the drink from the
 * record, and onFrame() turns touches into `bDrink`, during which sip() lowers the slush. Once it
 * is gone, drinking is switched off and a pop-up offers another round or the way on.
 */
#include "games/slushy/drink/drink_slush_scene.h"

#include "engine/physics/physics.h"

namespace kitchen::Frostwick {

Sequence DrinkSlushScene::arrive() {
    const GameData& made = record();
    if (made.FinishedCupSprite) CupImage->setSprite(made.FinishedCupSprite);
    SlushImage->setSprite(made.FinishedSlushSprite);
    StrawCup->setSprite(strawSprites[size_t(made.strawImgIndex)]);
    StrawCup->node().position = made.strawImgPos;
    StrawCup->node().size = made.strawImgSize;
    transition().ShowScene();
    co_await seconds(1);

    blocker().SetBlockAll(false);
    bEnableDrink = true;
    tutorial().ShowTutorial(0);
    sounds().listStopSoundOnExit.push_back(Sound::DrinkSlush);
    requestBanner();
}

void DrinkSlushScene::onFrame() {
    if (!bEnableDrink || !menus().activeMenu.empty()) return;
    if (input().pointerWentDown()) {
        tutorial().StopTutorial();
        if (!stage().physics().overlapPoint(input().pointerWorld()).empty()) setDrinking(true);
    }
    // Lifting the finger anywhere stops the drinking, not just over the cup.
    if (input().pointerWentUp()) setDrinking(false);
    if (bDrink) sip();
}

void DrinkSlushScene::setDrinking(bool drinking) {
    bDrink = drinking;
    drinking ? sounds().Play_Sound(Sound::DrinkSlush) : sounds().Stop_Sound(Sound::DrinkSlush);
    drinking ? psBubbles->play() : psBubbles->stopEmitting();
}

void DrinkSlushScene::sip() {
    constexpr float cupsPerSecond = 0.15f;
    Node& slush = SlushImage->node();
    // The slush sinks from 0 to minus its own height. At 0.15 of that height a second, a full cup
    // lasts about 6.7 seconds of sipping, whatever the frame rate.
    if (slush.position.y > -slush.size.y) {
        slush.position.y -= slush.size.y * frameTime() * cupsPerSecond;
        return;
    }
    // The finger lifts unseen from here on.
    setDrinking(false);
    bEnableDrink = false;
    // Asks again every second until no other pop-up is open; ShowPopUpReply() then cancels the
    // call itself.
    callEvery("ShowPopUpReply", 1, 1, call(*this, &DrinkSlushScene::ShowPopUpReply));
}

void DrinkSlushScene::ShowPopUpReply() {
    // The leave-the-game question is answered first.
    if (!menus().activeMenu.empty()) return;
    cancelCall("ShowPopUpReply");
    blocker().blockFor(0.5f);
    menus().ShowPopUpMenu(PopUpReply);
}

void DrinkSlushScene::ButtonReplayClicked() {
    blocker().blockFor(0.5f);
    sounds().Play_ButtonClick();
    menus().ClosePopUpMenu(PopUpReply);
    // Refilling is only a matter of lifting the slush back to its start; the pictures are still in
    // place.
    SlushImage->node().position = {};
    bEnableDrink = true;
}

void DrinkSlushScene::ButtonNextClicked() {
    blocker().SetBlockAll(true);
    sounds().Play_ButtonClick();
    start(LevelCompleted());
}

Sequence DrinkSlushScene::LevelCompleted() {
    // Left until the child moves on, since a replay drinks the same slush again.
    record().ResetSlushImages();
    co_await seconds(2);
    transition().HideSceneAndLoadNext("SelectScene");
}

} // namespace kitchen::Frostwick

/*
 * Handles the home button's question and the step to the next scene: where `homeStopsTime` is set,
 * opening the question stops time at once, and yes or no starts it again with a wait of 1.
 */
#include "games/slushy/slushy_scene.h"

namespace kitchen::Frostwick {

void SlushyScene::ButtonHomeClicked() {
    if (transition().changing()) return;
    blocker().blockFor(0.5f);
    sounds().Play_ButtonClick();
    menus().ShowPopUpMenu(PopupAreYouSure);
    setTimeScaleAfter(0, 0);
}

void SlushyScene::ButtonHomeYesClicked() {
    leaveForChooser();
    ads().SHowIntl(1);
}

void SlushyScene::ButtonHomeNoClicked() {
    setTimeScaleAfter(1, 1);
    stayInGame();
}

void SlushyScene::leaveForChooser() {
    setTimeScaleAfter(1, 1);
    leaveFor("SelectScene");
}

void SlushyScene::setTimeScaleAfter(float timeScale, float waitTime) {
    // A new request under the same name takes the place of one still waiting.
    if (homeStopsTime) restart("SetTimeScale", SetTimeScale(timeScale, waitTime));
}

void SlushyScene::requestInterstitialOnVivo() const {
    if (appIdContains("vivo")) ads().SHowIntl(1);
}

void SlushyScene::celebrate() {
    psLevelCompleted->play();
    sounds().Play_Sound(Sound::ActionCompleted);
}

void SlushyScene::moveOnTo(std::string_view scene) {
    stopAllSequences();
    transition().HideSceneAndLoadNext(scene);
    blocker().SetBlockAll(true);
}

} // namespace kitchen::Frostwick

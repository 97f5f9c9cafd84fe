/*
 * Handles the replay and home buttons. Both click and leave through changeTo, which also blocks
 * input for a second against a second tap.
 */
#include "games/cotton/cotton_scene.h"

namespace kitchen::Whirlby {

void CottonScene::ButtonReplayClicked() {
    sounds().Play_ButtonClick();
    changeTo(stage().sceneName());
}

void CottonScene::goHome() {
    sounds().Play_ButtonClick();
    changeTo(isOppoBuild() ? "SelectScene" : "HomeScene1");
    ads().SHowIntl(1);
}

void CottonScene::changeTo(std::string_view scene) {
    transition().HideSceneAndLoadNext(scene);
    blocker().blockFor(1);
}

} // namespace kitchen::Whirlby

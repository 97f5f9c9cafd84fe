/*
 * Opens the chooser with a banner, and answers a card or the back key with a click and a delayed
 * exit.
 */
#include "shell/chooser/select_scene.h"

namespace kitchen::Frostwick {

void SelectScene::onStart() {
    transition().ShowScene();
    requestBanner();
}

void SelectScene::onFrame() {
    if (input().backPressed()) btnBack();
}

void SelectScene::choose(std::string_view scene) {
    sounds().Play_ButtonClick();
    start(leaveAfter(1, scene));
}

} // namespace kitchen::Frostwick

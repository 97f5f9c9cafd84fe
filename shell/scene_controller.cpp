/*
 * Implements the shared ways to leave a scene or stay in it, and a delayed change of game speed.
 */
#include "shell/scene_controller.h"

namespace kitchen {

void SceneController::leaveFor(std::string_view scene) {
    blocker().SetBlockAll(true);
    sounds().Play_ButtonClick();
    transition().HideSceneAndLoadNext(scene);
}

void SceneController::stayInGame() {
    blocker().blockFor(0.5f);
    sounds().Play_ButtonClick();
    menus().ClosePopUpMenu(PopupAreYouSure);
}

Sequence SceneController::SetTimeScale(float timeScale, float waitTime) {
    // Waits in real time, so the change still comes when the clock's scale is 0.
    co_await realSeconds(waitTime);
    stage().clock.timeScale = timeScale;
}

} // namespace kitchen

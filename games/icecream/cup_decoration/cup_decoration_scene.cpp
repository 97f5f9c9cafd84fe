/*
 * Runs the cup-dressing scene, from clearing the last cup's picture to capturing the new one and
 * moving on.
 */
#include "games/icecream/cup_decoration/cup_decoration_scene.h"

#include "shell/state/icecream_data.h"

namespace kitchen::Icecream {

Sequence CupDecorationScene::arrive() {
    auto& record = stage().shared<GameData>();
    record.gameNo = 5;
    record.FinishedCupSprite = {};
    co_await dresser->arrive();
    requestBanner();
}

void CupDecorationScene::ButtonNextClicked() {
    dresser->finish();
    capture->ScreenshotCup();
    start(LoadNextScene());
}

Sequence CupDecorationScene::LoadNextScene() {
    // The capture finishes at the end of the frame, so this pause lets it store the picture before
    // the scene goes.
    co_await seconds(0.2f);
    transition().HideSceneAndLoadNext("CutFruit");
}

} // namespace kitchen::Icecream

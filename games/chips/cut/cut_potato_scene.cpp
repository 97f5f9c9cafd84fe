/*
 * Opens the potato cutting with touch blocked, and ends the level when the board reports its work
 * done.
 */
#include "games/chips/cut/cut_potato_scene.h"

#include "shell/state/chips_data.h"

namespace kitchen::Crunchley {

Sequence CutPotatoScene::arrive() {
    blocker().SetBlockAll(true);
    log::debug("{}", board->Fruits.front().lines.size());
    transition().ShowScene();
    requestBanner();
    co_await seconds(1);
    co_await board->beginCutting(0, stage().shared<GameData>().potatoesToWork());
    co_await seconds(1);
    tutorial().ShowTutorial(0);
    // This also lifts the block that SettingsMenu sets when it is created.
    blocker().SetBlockAll(false);
}

void CutPotatoScene::lastPotatoDone() {
    log::debug("Kraj");
    start(LevelCompleted());
}

} // namespace kitchen::Crunchley

/*
 * Combines two pause sources into one flag, with events for the changes and waits that heed it.
 */
#include "framework/pause/global_variables.h"

namespace kitchen {

void GlobalVariables::PauseGame(PauseSource source) {
    (source == PauseSource::UI ? bPauseUI : bPauseFakeLoading) = true;
    if (!std::exchange(bPauseGame, true)) OnPauseGame();
}

void GlobalVariables::UnpauseGame(PauseSource source) {
    (source == PauseSource::UI ? bPauseUI : bPauseFakeLoading) = false;
    // With both sources held, releasing UI raises nothing; releasing FakeLoading after it raises
    // `OnFLContinueGame`.
    if (!IsGamePaused()) (source == PauseSource::UI ? OnUIContinueGame : OnFLContinueGame)();
}

void GlobalVariables::ClearAllPauseEvents() {
    for (Event* event : {&OnPauseGame, &OnUIContinueGame, &OnFLContinueGame}) event->clear();
}

Sequence GlobalVariables::WaitForSecondsWithPause(float waitInterval) const {
    for (float elapsedTime = 0; elapsedTime < waitInterval;) {
        co_await nextFrame();
        const float frameTime = co_await FrameTime{};
        // Paused frames add nothing, so a wait of 2 s with a 5 s pause inside lasts about 7 s.
        if (!bPauseGame) elapsedTime += frameTime;
    }
}

Sequence GlobalVariables::whilePaused() const {
    while (bPauseGame) co_await endOfFrame();
}

} // namespace kitchen

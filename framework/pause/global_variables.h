#pragma once

#include "engine/core/action.h"
#include "engine/sequence/sequence.h"

namespace kitchen {

enum class PauseSource { UI, FakeLoading };

/// A game's pause flag. It stops nothing by itself, and has nothing to do with the time scale: scenes test it.
struct GlobalVariables {
    bool bPauseGame = false;
    /// Writing a source directly leaves `bPauseGame` as it is until the next operation.
    bool bPauseUI = false, bPauseFakeLoading = false;

    /// Raised on going from running to paused.
    Event OnPauseGame;
    /// Raised when that source is released and nothing else holds the pause.
    Event OnUIContinueGame, OnFLContinueGame;

    void PauseGame(PauseSource source);
    void UnpauseGame(PauseSource source);
    bool IsGamePaused() { return bPauseGame = bPauseUI || bPauseFakeLoading; }
    void ClearAllPauseEvents();

    /// Game seconds that do not pass while the game is paused.
    Sequence WaitForSecondsWithPause(float waitInterval) const;
    /// Tests at the end of each frame; does not wait at all while the game runs.
    Sequence whilePaused() const;
};

} // namespace kitchen

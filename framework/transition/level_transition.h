#pragma once

#include "framework/services.h"

namespace kitchen {

/// A game's way from scene to scene. The first one survives; another in the game's transition scene passes the
/// child on to the scene that was asked for.
class LevelTransition final : public GameComponent {
public:
    explicit LevelTransition(Game game) : game_(game) {}

    /// Closes the curtain and loads the scene 1.2 s later. Dropped while a change is under way.
    void HideSceneAndLoadNext(std::string_view levelName);
    /// Opens the curtain; each scene calls it when it is ready to be seen.
    void ShowScene();
    void HideAndShowSceneWithoutLoading();
    void AnimEventShowSceneAnimFinished();
    Sequence WaitAndDestroy();

    bool changing() const { return bLoadScene; }

private:
    void onCreate() override;
    void onSceneLoaded() override;

    void passThrough(const std::string& levelName);
    void closeCurtain();
    Sequence LoadScene();
    Sequence WaitHideAndShowScene();
    Animator& curtain() const { return *services().curtain; }
    const GameSettings::Transition& rules() const { return settingsOf(game_).transition; }

    Game game_;
    std::string nextLevelName;
    bool bLoadScene = false;
};

} // namespace kitchen

#pragma once

#include "framework/services.h"

namespace kitchen {

/// In the first scene, whose animation ends by calling it.
class IntroLoading final : public Component {
public:
    void LoadSpashScreen() { stage().loadScene("Splash"); }
};

/// Counts the start, fills the bar and loads the game's first scene.
class SplashScene final : public GameComponent {
public:
    explicit SplashScene(Game game) : rules_(settingsOf(game).splash) {}

    Ref<Image> progressBar;

private:
    void onStart() override;
    void onFrame() override;
    Sequence fillBar();

    const GameSettings::Splash& rules_;
};

} // namespace kitchen

#pragma once

#include "shell/scene_controller.h"

namespace kitchen::Whirlby {

/// What the two cotton-candy scenes do alike.
class CottonScene : public SceneController {
public:
    /// Starts this scene afresh.
    void ButtonReplayClicked();

protected:
    /// Ordinary on the vivo and Xiaomi channels, native elsewhere.
    void requestCottonBanner() const { ads().requestBanner(!appIdContains("vivo") && !appIdContains("mi")); }
    /// Clicks, and leaves for wherever this channel opens the game from, with an interstitial.
    void goHome();
    void changeTo(std::string_view scene);
};

} // namespace kitchen::Whirlby

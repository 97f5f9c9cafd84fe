#pragma once

#include "shell/home_screen.h"

namespace kitchen::Whirlby {

/// The cotton-candy game's home screen, "HomeSceneCandy". No road leads to it.
class HomeScene final : public HomeScreen {
public:
    void btnPlayClick() {
        leaveFor("GameplayCandy");
        blocker().blockFor(1);
    }

private:
    void onCreate() override { stage().input.multiTouch = false; }
    /// This game's curtain blocks input for a second as it opens.
    void onStart() override { transition().ShowScene(); }
};

} // namespace kitchen::Whirlby

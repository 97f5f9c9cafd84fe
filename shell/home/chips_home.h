#pragma once

#include "engine/store/store.h"
#include "shell/home_screen.h"

namespace kitchen::Crunchley {

/// The potato-chips game's home screen, "HomeSceneChips". No road leads to it.
class HomeScene final : public HomeScreen {
public:
    Ref<Node> ButtonRate;

    void btnPlayClick() { leaveFor("Garden"); }

private:
    void onCreate() override {
        stage().input.multiTouch = false;
        ButtonRate->setActive(stage().store.integer("alreadyRated") != 1);
    }
    void onStart() override { start(arrive()); }

    Sequence arrive() {
        blocker().SetBlockAll(true);
        co_await seconds(1);
        transition().ShowScene();
        blocker().SetBlockAll(false);
    }
};

} // namespace kitchen::Crunchley

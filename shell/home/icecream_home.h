/*
 * Both buttons share one exit, which blocks input, stops the logo's sparkles, clicks, and asks for
 * the next scene half a second later.
 */
#pragma once

#include "shell/home_screen.h"

namespace kitchen::Icecream {

/// The ice-cream game's home screen, "HomeScene".
class HomeScene final : public HomeScreen {
public:
    // Set by buildHome from what furnish returns; leave uses it without a check.
    Ref<Particles> psLogo;

    void btnPlayClick() { leave("SelectIceCream"); }
    /// To the hub.
    void btnToFrostwick() { leave("HomeScene1"); }

private:
    void onCreate() override { stage().input.multiTouch = false; }
    void onStart() override { transition().ShowScene(); }

    void leave(std::string_view scene) {
        blocker().SetBlockAll(true);
        psLogo->stopEmitting();
        sounds().Play_ButtonClick();
        start(leaveAfter(0.5f, scene));
    }
};

} // namespace kitchen::Icecream

/*
 * Maps each button to a scene name and sends them all through choose, so every exit, including
 * back, sounds and waits alike.
 */
#pragma once

#include "shell/home_screen.h"

namespace kitchen::Frostwick {

/// The game chooser, "SelectScene".
class SelectScene final : public HomeScreen {
public:
    void btnToJuice() { choose("CupDecoration1"); }
    void btnToIceCream() { choose("SelectIceCream"); }
    void btnToCandy() { choose("GameplayCandy"); }
    void btnToChips() { choose("Garden"); }
    void btnBack() { choose("HomeScene1"); }

private:
    void onStart() override;
    void onFrame() override;
    void choose(std::string_view scene);
};

} // namespace kitchen::Frostwick

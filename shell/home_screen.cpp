/*
 * Supplies the button actions and the delayed exit that the home screens inherit.
 */
#include "shell/home_screen.h"

#include "engine/store/store.h"

namespace kitchen {

void HomeScreen::ButtonMoreGamesClicked() {
    blocker().SetBlockAll(true);
    menus().ShowPopUpMenu(PupUpMoreGames);
    sounds().Play_ButtonClick();
}

void HomeScreen::ButtonResetClicked() { stage().store.set("Data2", "0;-1;0;-1;0;-1;0;-1;0;-1;"); }

Sequence HomeScreen::leaveAfter(float delay, std::string_view scene) {
    co_await seconds(delay);
    // Nothing is awaited after this, so the load is still requested in the same step even though
    // every sequence has been stopped.
    stopAllSequences();
    transition().HideSceneAndLoadNext(scene);
}

} // namespace kitchen

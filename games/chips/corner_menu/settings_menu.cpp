#include "games/chips/corner_menu/settings_menu.h"

namespace kitchen::Crunchley {

void SettingsMenu::ButtonSettingsClicked() {
    const bool opening = !isOpen();
    SettingsOpen->setEnabled(!opening);
    SettingsClose->setEnabled(opening);
    animSettings->setBool("bOpen", opening);
    blocker().blockFor(0.3f);
    sounds().Play_ButtonClick();
}

void SettingsMenu::open(Ref<Node> popUp) {
    // A change of scene waits for the pause to end, so nothing may renew the pause once it has begun.
    if (scene->isFrying() && !transition().changing()) {
        // The pop-up before this one must not release this one's pause.
        stop("CUnpause");
        pause().PauseGame(PauseSource::UI);
    }
    blocker().blockFor(0.5f);
    sounds().Play_ButtonClick();
    menus().ShowPopUpMenu(popUp);
}

void SettingsMenu::ButtonHomeYesClicked() {
    ads().SHowIntl(1);
    leaveFor("SelectScene");
    resumeSoon();
}

void SettingsMenu::ButtonCloseMoreGamesClicked() {
    blocker().blockFor(0.5f);
    sounds().Play_ButtonClick();
    menus().ClosePopUpMenu(PopUpMoreGames);
}

void SettingsMenu::resumeSoon() {
    if (pause().bPauseUI) restart("CUnpause", CUnpause());
}

Sequence SettingsMenu::CUnpause() {
    co_await realSeconds(1);
    pause().UnpauseGame(PauseSource::UI);
}

void SettingsMenu::onSceneLeaving() {
    if (pause().bPauseUI) pause().UnpauseGame(PauseSource::UI);
}

} // namespace kitchen::Crunchley

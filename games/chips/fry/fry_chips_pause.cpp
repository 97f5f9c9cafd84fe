// How the frying scene is held and let go. The corner menu releases the pause, whichever pop-up has closed.
#include "games/chips/fry/fry_chips.h"

namespace kitchen::Crunchley {

void FryChips::FLPauseGame() {
    log::debug("FLPauseGame");
    enableAnimators(false);
    for (Ref<Particles> each : bubbles())
        if (each->isPlaying()) each->pause();
    if (!bFrying || pause().bPauseUI) return;
    menus().ShowPopUpMenu(PopUpPause);
    pause().bPauseUI = true;
}

void FryChips::ButtonUnpauseGameClicked() {
    sounds().Play_ButtonClick();
    menus().ClosePopUpMenu(PopUpPause);
}

void FryChips::PauseUI_ContinueGame() {
    log::debug("PauseUI_ContinueGame");
    if (!bFrying) return;
    enableAnimators(true);
    for (Ref<Particles> each : bubbles())
        if (each->isPaused()) each->play();
}

void FryChips::enableAnimators(bool enabled) {
    for (Ref<Animator> each : {animFryerNet, animTemperatureInd, animProgress, animEndMenu, animTray,
                               tutorial().animTutorial, tutorial().animTutorialHolder})
        each->setEnabled(enabled);
}

} // namespace kitchen::Crunchley

/*
 * Keeps the rounds of a machine scene. A press of the right button runs one turn through
 * CMachineOn and the subclass's work(). ChangeTask, called from the badge's animation, counts the
 * turn, then draws the next flavour or brings up the next button.
 */
#include "games/chips/machines/machine_scene.h"

namespace kitchen::Crunchley {

void MachineScene::drawTask() {
    const int last = currentTask;
    while (currentTask == last) currentTask = stage().random.range(0, flavours);
    ImageCurrentTask->setSprite(SpritesTask[size_t(currentTask)]);
}

void MachineScene::offerFirstTask() {
    blocker().SetBlockAll(false);
    pointAtTask(0);
    sounds().listStopSoundOnExit.push_back(Sound::PotatoMachineSound);
}

void MachineScene::pointAtTask(int hint) {
    tutorial().tutStartPos[0]->setWorldPosition(buttons[size_t(currentTask)]->worldPosition());
    tutorial().ShowTutorial(hint);
}

void MachineScene::ButtonSpiceClicked(int btnNO) {
    if (btnNO != currentTask + 1 || bMachineOn) {
        logMistake(btnNO);
        return sounds().Play_Sound(Sound::ErrorSound);
    }
    tutorial().StopTutorial();
    start(CMachineOn());
}

Sequence MachineScene::CMachineOn() {
    // Set before the first wait, so that a second press during the turn is refused.
    bMachineOn = true;
    sounds().Play_Sound(Sound::PotatoMachineSound);
    psSpice->node().setActive(true);
    co_await work();
    bMachineOn = false;
    sounds().Stop_Sound(Sound::PotatoMachineSound);
}

void MachineScene::ChangeTask() {
    if (++spiceDone < turns_) {
        drawTask();
        log::debug("ChangeTask");
        return pointAtTask(1);
    }
    tutorial().StopTutorial();
    ImageCurrentTask->setEnabled(false);
    // The buttons count from 1, so none of them matches -1 + 1 and later presses are refused.
    currentTask = -1;
    log::debug("KRAJ");
    animButtonNext->setActive(true);
}

} // namespace kitchen::Crunchley

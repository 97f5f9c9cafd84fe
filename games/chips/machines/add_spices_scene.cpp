/*
 * Runs one seasoning turn. work() tints the pouring spice and the four overlays, then starts the
 * machine's animation, whose events fade the overlays in one after another. The event for the last
 * bowl also starts the task's "message", which ends in ChangeTask.
 */
#include "games/chips/machines/add_spices_scene.h"

namespace kitchen::Crunchley {

Sequence AddSpicesScene::arrive() {
    drawTask();
    transition().ShowScene();
    co_await seconds(1);
    offerFirstTask();
    sounds().listStopSoundOnExit.push_back(Sound::AddSpiceSound);
    requestBanner();
}

Sequence AddSpicesScene::work() {
    psSpice->startColor = spiceColor[size_t(currentTask)];
    // Alpha zero keeps each overlay unseen until its own event, though the turn's clip makes it
    // active from the start.
    for (Ref<Image> overlay : ImageOnChips) overlay->color = psSpice->startColor.withAlpha(0);
    animMachine->play("MachineOn");
    psSpice->play();
    co_await seconds(8);
    psSpice->stopEmitting();
    co_await seconds(2);
}

void AddSpicesScene::logMistake(int btnNO) const {
    log::debug("POGRESNO: {}  {}  {}", btnNO - 1, currentTask, !bMachineOn);
}

Sequence AddSpicesScene::CSpiceOnChipsAnimation(int ind) {
    if (ind == std::ssize(ImageOnChips) - 1) animTask->play("message");
    sounds().Play_Sound(Sound::AddSpiceSound);
    co_await tween(1, [&](float t) { ImageOnChips.at(size_t(ind))->color.a = clamp01(t); });
    sounds().Play_Sound(Sound::ActionCompleted);
    sounds().Stop_Sound(Sound::AddSpiceSound);
}

} // namespace kitchen::Crunchley

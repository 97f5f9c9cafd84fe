/*
 * Packs chips of the drawn flavour: work() plays the turn, whose events start and stop the
 * pouring, and the last full bag starts the task's "message".
 */
#include "games/chips/machines/packing_machine_scene.h"

namespace kitchen::Crunchley {

Sequence PackingMachineScene::arrive() {
    drawTask();
    requestBanner();
    co_await seconds(1);
    transition().ShowScene();
    offerFirstTask();
}

void PackingMachineScene::drawTask() {
    // The base draws first, because the bags take their print from the new currentTask.
    MachineScene::drawTask();
    for (Ref<Image> bag : ImageBags) bag->setSprite(SpritesBags[size_t(currentTask)]);
}

Sequence PackingMachineScene::work() {
    animMachine->play("MachineOnBags");
    co_await seconds(12);
}

void PackingMachineScene::BagFullAnimation(int ind) {
    psSpice->stopEmitting();
    if (ind == std::ssize(ImageBags) - 1) animTask->play("message");
    sounds().Play_Sound(Sound::ActionCompleted);
}

} // namespace kitchen::Crunchley

/*
 * Turns the hose's spray, sound and splashes on and off with the drag, and reports each washing
 * step to the scene until the potato has had them all.
 */
#include "games/chips/peel/water_hose.h"

#include "games/chips/peel/peel_potato_scene.h"

namespace kitchen::Crunchley {

void WaterHose::switchOn() {
    animWater->play("clean");
    sounds().Play_Sound(Sound::WaterHoseSound);
}

void WaterHose::switchOff() {
    animWater->play("default");
    stopJets();
    sounds().Stop_Sound(Sound::WaterHoseSound);
}

void WaterHose::hitPotato() {
    pps->NextPhase("WashPotato");
    if (!std::exchange(bWashing, true))
        for (Ref<Particles> jet : psWaterDrops) jet->play();
    log::debug("HIT Potato");
    if (pps->dirtWashPhase < PeelPotatoScene::stepsPerPotato) return;
    // Set before the handover, so that TestTarget ignores the hose while the next potato comes.
    bIskoriscen = true;
    pps->start(pps->WashNextPotato());
}

void WaterHose::stopJets() {
    bWashing = false;
    for (Ref<Particles> jet : psWaterDrops) jet->stopEmitting();
}

} // namespace kitchen::Crunchley

/*
 * Turns the air and its sound on and off together and takes one drying step per hit; the step that
 * completes a potato sets bIskoriscen and starts DryNextPotato.
 */
#include "games/chips/peel/air_blower.h"

#include "games/chips/peel/peel_potato_scene.h"

namespace kitchen::Crunchley {

void AirBlower::switchOn() {
    animAir->setActive(true);
    sounds().Play_Sound(Sound::AirBlowerSound);
}

void AirBlower::switchOff() {
    animAir->setActive(false);
    sounds().Stop_Sound(Sound::AirBlowerSound);
}

void AirBlower::hitPotato() {
    pps->NextPhase("DryPotato");
    if (pps->dryingPhase < PeelPotatoScene::stepsPerPotato) return;
    bIskoriscen = true;
    pps->start(pps->DryNextPotato());
}

} // namespace kitchen::Crunchley

/*
 * Flips sound and music with one press, saves both and blocks clicks for a moment.
 */
#include "framework/sound/sound_switch.h"

#include "framework/framework.h"

namespace kitchen {

void SoundSwitch::btnSoundClicked() {
    sounds().flipSound();
    // The faces follow the sound switch alone, so the music may flip afterwards.
    showState();
    sounds().flipMusic();
    sounds().saveSwitches();
    blocker().blockFor(0.3f);
}

void SoundSwitch::showState() {
    SoundOn->setActive(sounds().switches().soundOn);
    SoundOff->setActive(!sounds().switches().soundOn);
}

} // namespace kitchen

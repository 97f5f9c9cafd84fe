/*
 * Loads the stored switches into the shared ones; each press then flips one, redraws both marks
 * and saves.
 */
#include "framework/sound/sound_settings.h"

#include "engine/store/store.h"
#include "framework/sound/sound_manager.h"

namespace kitchen {

void SoundSettings::InitialiseSoundSettings() {
    // A key that was never stored compares unequal to 0, so both switches start as on.
    sounds().switches() = {.soundOn = stage().store.integer("SoundOn") != 0,
                           .musicOn = stage().store.integer("MusicOn") != 0};
    showMarks();
}

void SoundSettings::SoundOnOff() {
    sounds().flipSound();
    showMarks();
    sounds().saveSwitches();
}

void SoundSettings::MusicOnOff() {
    sounds().Play_ButtonClick();
    sounds().flipMusic();
    showMarks();
    sounds().saveSwitches();
}

void SoundSettings::showMarks() const {
    stage().get("SoundOnOff").image().setEnabled(!sounds().switches().soundOn);
    stage().get("MusicOnOff").image().setEnabled(!sounds().switches().musicOn);
}

} // namespace kitchen

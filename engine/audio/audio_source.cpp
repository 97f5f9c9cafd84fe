/*
 * Keeps its own end time on the real-time clock and leaves the sound to the stage's mixer.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/stage.h"

namespace kitchen {

void AudioSource::play() {
    // A loop never ends by the clock; stopPlaying() ends it by setting 0.
    endsAt_ = clip.loops ? HUGE_VAL : stage().clock.realTime + clip.seconds;
    stage().audio().play(this, clip, heardVolume());
}

void AudioSource::stopPlaying() {
    endsAt_ = 0;
    stage().audio().stop(this);
}

bool AudioSource::isPlaying() const { return stage().clock.realTime < endsAt_; }

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    stage().audio().setVolume(this, heardVolume());
}

void AudioSource::setMuted(bool muted) {
    muted_ = muted;
    // volume_ is untouched, so unmuting restores it.
    stage().audio().setVolume(this, heardVolume());
}

} // namespace kitchen

#pragma once

#include "engine/audio/mixdown.h"
#include "engine/scene/component.h"

namespace kitchen {

/// Plays one clip. Whether it is playing follows the stage's real time, so it is the same with no sound device.
class AudioSource final : public Component {
public:
    explicit AudioSource(SoundClip clip) : clip(clip) {}

    const SoundClip clip;

    /// From the start, even if it is playing.
    void play();
    void stopPlaying();
    bool isPlaying() const;

    float volume() const { return volume_; }
    void setVolume(float volume);
    /// A muted source plays on unheard.
    void setMuted(bool muted);
    bool muted() const { return muted_; }

private:
    void onDisable() override { stopPlaying(); }
    float heardVolume() const { return muted_ ? 0 : volume_; }

    double endsAt_ = 0;
    float volume_ = 1;
    bool muted_ = false;
};

} // namespace kitchen

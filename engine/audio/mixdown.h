#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace kitchen {

/// A baked sound; the build writes these into "baked/sounds.h".
struct SoundClip {
    /// Of 16-bit mono samples.
    static constexpr int sampleRate = 32000;

    std::string_view name;
    float seconds = 0;
    bool loops = false;
};

/// The sound device. With none, or when the run is not audible, it plays nothing.
class Mixdown final {
public:
    explicit Mixdown(bool audible);
    ~Mixdown();

    /// Told of every clip that starts, heard or not.
    std::function<void(const SoundClip&)> onPlay;

    /// A `voice` is any address that stands for one source; it plays one clip at a time.
    void play(const void* voice, const SoundClip& clip, float volume);
    void setVolume(const void* voice, float volume);
    void stop(const void* voice);
    void setPaused(bool paused);
    /// Lets go of the clips that are not playing; they are read again when next asked for.
    void releaseUnused();

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

} // namespace kitchen

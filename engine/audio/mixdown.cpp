/*
 * Plays clips on SDL_mixer channels for callers known only by their pointer. Each channel
 * remembers its last user, which is how a later stop or volume change finds it. Sounds are loaded
 * at first use and kept until releaseUnused() drops those not playing. Without a device the calls
 * make no sound, but onPlay is still told.
 */
#include "engine/audio/mixdown.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <map>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/folders.h"

namespace kitchen {
namespace {

bool openDevice() {
    // Without a sound card, the system's sound library prints a page of complaints where our one warning will do.
    const int terminal = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    // In the very format of the baked sounds, so that loading one converts nothing.
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudioDevice(SoundClip::sampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0;
    // The copy made above brings the real error output back, and then both spare descriptors are
    // closed.
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
    return opened;
}

} // namespace

struct Mixdown::Device {
    // The keys only view the names, so a clip's name must outlive its entry.
    std::map<std::string_view, Mix_Chunk*> chunks;
    /// Who used each channel last.
    std::array<const void*, 32> voices{};

    ~Device() {
        // The order matters: channels stop before their chunks are freed, and chunks are freed
        // before the mixer closes.
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // A voice whose sound has ended is still found until another takes the channel. The result is
    // -1 when there is none.
    int channelOf(const void* voice) const {
        const auto found = std::ranges::find(voices, voice);
        return found == voices.end() ? -1 : int(found - voices.begin());
    }

    Mix_Chunk* chunk(std::string_view name) {
        const auto [entry, added] = chunks.try_emplace(name);
        // A failed load stays as null, so it is not tried and logged at every play.
        if (!added) return entry->second;
        entry->second = Mix_LoadWAV(assetPath(fmt::format("sound/{}.wav", name)).c_str());
        if (!entry->second) log::error("cannot load the sound {}: {}", name, Mix_GetError());
        return entry->second;
    }
};

Mixdown::Mixdown(bool audible) {
    if (!audible) return;
    if (!openDevice()) {
        log::warning("no sound device ({}); playing silently", SDL_GetError());
        return;
    }
    device_ = std::make_unique<Device>();
    Mix_AllocateChannels(int(device_->voices.size()));
}

Mixdown::~Mixdown() = default;

void Mixdown::play(const void* voice, const SoundClip& clip, float volume) {
    if (onPlay) onPlay(clip);
    if (!device_) return;
    // A voice holds one channel at most, as channelOf() finds only the first.
    stop(voice);
    Mix_Chunk* chunk = device_->chunk(clip.name);
    // When all 32 channels are busy this is -1 and the new sound is dropped.
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return;
    // Recorded first because setVolume() looks the channel up by voice. The volume is set before
    // playing, or the sound would start at the channel's previous one.
    device_->voices[size_t(channel)] = voice;
    setVolume(voice, volume);
    Mix_PlayChannel(channel, chunk, clip.loops ? -1 : 0);
}

void Mixdown::setVolume(const void* voice, float volume) {
    if (const int channel = device_ ? device_->channelOf(voice) : -1; channel >= 0)
        Mix_Volume(channel, int(clamp01(volume) * MIX_MAX_VOLUME));
}

void Mixdown::stop(const void* voice) {
    const int channel = device_ ? device_->channelOf(voice) : -1;
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    device_->voices[size_t(channel)] = nullptr;
}

void Mixdown::releaseUnused() {
    if (!device_) return;
    std::erase_if(device_->chunks, [&](const auto& entry) {
        // Mix_GetChunk still names a chunk that has ended, so Mix_Playing is asked as well.
        // Freeing a chunk that is playing would cut it off.
        for (int channel = 0; channel < int(device_->voices.size()); ++channel)
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == entry.second) return false;
        Mix_FreeChunk(entry.second);
        return true;
    });
}

void Mixdown::setPaused(bool paused) {
    if (device_) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

} // namespace kitchen

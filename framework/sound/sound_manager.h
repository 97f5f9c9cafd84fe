#pragma once

#include "framework/services.h"

namespace kitchen {

class AudioSource;

/// The two switches, which all four games share.
struct SoundSwitches {
    bool soundOn = true, musicOn = true;
};

/// Owns one game's sounds and survives scene changes. Asking for a sound that the game lacks throws.
/// No looping sound but the music outlives its scene. Delays are game seconds.
class SoundManager final : public GameComponent {
public:
    explicit SoundManager(Game game) : game_(game) {}

    /// Stopped as soon as the scene asks to be left. Scenes append to it.
    std::vector<Sound> listStopSoundOnExit;

    SoundSwitches& switches() const { return stage().shared<SoundSwitches>(); }
    AudioSource& source(Sound sound) const;
    bool isPlaying(Sound sound) const;

    /// Leaves a sound that is playing alone.
    void Play_Sound(Sound sound);
    void Play_Sound(Sound sound, float time);
    /// Starts it again from the beginning.
    void StopAndPlay_Sound(Sound sound);
    void StopAndPlay_Sound(Sound sound, float time);
    void Stop_Sound(Sound sound);
    void Play_ButtonClick() { StopAndPlay_Sound(Sound::ButtonClick); }
    void Play_PopUpShow(float time) { playRegardless(Sound::PopUpShow, time); }
    void Play_PopUpHide(float time) { playRegardless(Sound::PopUpHide, time); }
    void StopActiveSoundsOnExitAndClearList();

    /// Lowers the volume by `step` each frame, then stops the sound and restores the volume.
    Sequence FadeOut(Sound sound, float step);
    void ChangeSoundVolume(Sound sound, float time, float value);

    // These act on all four games at once; the one tune belongs to the hub's manager.
    void MuteAllSounds() { muteEverywhere(true); }
    void UnmuteAllSounds() { muteEverywhere(false); }
    void SetSound(bool enabled);
    void Play_Music();
    /// Call it before switching the music off.
    void Stop_Music();

    // What the sound buttons do. Each switch flips on its own, whatever the other says.
    void flipSound();
    void flipMusic();
    void saveSwitches();

private:
    void onCreate() override;
    void onStart() override;
    void onSceneLeaving() override;

    SoundManager& musicOwner() const { return *services().of(Game::Frostwick).sounds; }
    void muteEverywhere(bool muted);
    void playRegardless(Sound sound, float time);
    void after(float time, Sound sound, Action action);

    Game game_;
    std::array<Ref<AudioSource>, std::size(soundClips)> sources_;
    float OriginalMusicVolume = 1;
};

} // namespace kitchen

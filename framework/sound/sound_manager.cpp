/*
 * Plays one game's sounds through a source per listed sound, kept in an array indexed by the
 * sound's enum value. Requests to play heed the shared sound switch, and delayed ones wait as
 * sequences named after their clip, which is how a scene change can cancel them. Muting walks the
 * registered managers of all games, while music calls on any manager are handed to Frostwick's,
 * which must therefore be registered first.
 */
#include "framework/sound/sound_manager.h"

#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/store/store.h"

namespace kitchen {
namespace {

const SoundClip& clipOf(Sound sound) { return soundClips[int(sound)]; }

Sequence delayed(float time, Action action) {
    co_await seconds(time);
    action();
}

} // namespace

void SoundManager::onCreate() {
    for (Sound sound : settingsOf(game_).sounds)
        sources_[size_t(sound)] =
            node().addChild({.name = std::string(clipOf(sound).name)}).add<AudioSource>(clipOf(sound));
    Ref<SoundManager>& instance = services().of(game_).sounds;
    if (instance) return node().destroy();
    instance = this;
    node().keepAcrossScenes();
}

void SoundManager::onStart() {
    const Store& store = stage().store;
    SetSound(store.integer("SoundOn").value_or(1) != 0);
    switches().musicOn = store.integer("MusicOn").value_or(1) == 1;
    if (game_ == Game::Frostwick) {
        // Read before a fade or ramp has moved it, since later fades and restarts return to this
        // value.
        OriginalMusicVolume = source(Sound::gameplayMusic).volume();
        Play_Music();
    }
    stage().keepScreenAwake();
}

void SoundManager::onSceneLeaving() {
    listStopSoundOnExit.clear();
    for (Sound sound : settingsOf(game_).sounds) {
        if (!clipOf(sound).loops || sound == Sound::gameplayMusic) continue;
        Stop_Sound(sound);
        // Also drops a delayed start that is still waiting, which would otherwise sound in the
        // next scene.
        stop(clipOf(sound).name);
    }
}

AudioSource& SoundManager::source(Sound sound) const {
    if (!sources_[size_t(sound)]) throw std::logic_error(fmt::format("this game has no sound {}", clipOf(sound).name));
    return *sources_[size_t(sound)];
}

bool SoundManager::isPlaying(Sound sound) const { return source(sound).isPlaying(); }

void SoundManager::after(float time, Sound sound, Action action) {
    if (switches().soundOn) start(clipOf(sound).name, delayed(time, std::move(action)));
}

void SoundManager::Play_Sound(Sound sound) {
    if (!isPlaying(sound) && switches().soundOn) source(sound).play();
}

void SoundManager::Play_Sound(Sound sound, float time) {
    after(time, sound, [=, this] { Play_Sound(sound); });
}

void SoundManager::StopAndPlay_Sound(Sound sound) {
    Stop_Sound(sound);
    Play_Sound(sound);
}

void SoundManager::StopAndPlay_Sound(Sound sound, float time) {
    after(time, sound, [=, this] { StopAndPlay_Sound(sound); });
}

void SoundManager::playRegardless(Sound sound, float time) {
    // Unlike Play_Sound, this asks neither whether the sound is playing nor, once the wait is
    // over, whether the switch is still on.
    after(time, sound, [=, this] { source(sound).play(); });
}

void SoundManager::Stop_Sound(Sound sound) { source(sound).stopPlaying(); }

void SoundManager::StopActiveSoundsOnExitAndClearList() {
    for (Sound sound : std::exchange(listStopSoundOnExit, {})) Stop_Sound(sound);
}

Sequence SoundManager::FadeOut(Sound sound, float step) {
    AudioSource& faded = source(sound);
    // A restarted fade finds the music already partly lowered, so its source cannot tell the
    // volume to restore.
    const float volume = sound == Sound::gameplayMusic ? OriginalMusicVolume : faded.volume();
    // At a step of 0.1 a volume of 1 is gone after ten frames. The step must be above 0, or the
    // loop does not end.
    while (faded.volume() > 0.05f) {
        faded.setVolume(std::max(faded.volume() - step, 0.0f));
        co_await nextFrame();
    }
    faded.stopPlaying();
    faded.setVolume(volume);
}

void SoundManager::ChangeSoundVolume(Sound sound, float time, float value) {
    if (game_ != Game::Frostwick || !(sound == Sound::gameplayMusic ? switches().musicOn : switches().soundOn)) return;
    // Each call starts from the volume that the last one left: from 1 towards 0, a t of 0.25 and
    // then 0.5 gives 0.75 and then 0.375.
    const auto ramp = [&ramped = source(sound), value](float t) { ramped.setVolume(lerp(ramped.volume(), value, t)); };
    start(tween(1 / time, ramp, Tick::PhysicsStep));
}

void SoundManager::muteEverywhere(bool muted) {
    for (GameServices& game : services().games)
        for (size_t i = 0; game.sounds && i < sources_.size(); ++i)
            if (const Ref<AudioSource> each = game.sounds->sources_[i]) each->setMuted(muted);
}

void SoundManager::SetSound(bool enabled) {
    stage().store.set("SoundOn", int(enabled));
    switches().soundOn = enabled;
    muteEverywhere(!enabled);
}

void SoundManager::Play_Music() {
    if (!switches().musicOn) return;
    // A fade that is still running would stop the music that was just asked for.
    musicOwner().stop("FadeOutMusic");
    AudioSource& music = musicOwner().source(Sound::gameplayMusic);
    // A fade cut short above never got to restore the volume.
    music.setVolume(musicOwner().OriginalMusicVolume);
    if (!music.isPlaying()) music.play();
}

void SoundManager::Stop_Music() {
    if (switches().musicOn) musicOwner().restart("FadeOutMusic", musicOwner().FadeOut(Sound::gameplayMusic, 0.1f));
}

void SoundManager::flipSound() {
    SetSound(!switches().soundOn);
    if (switches().soundOn) Play_ButtonClick();
}

void SoundManager::flipMusic() {
    // Each call heeds the switch as it stands, so with one before the flip and one after it, just
    // one of them acts.
    Stop_Music();
    switches().musicOn = !switches().musicOn;
    Play_Music();
}

void SoundManager::saveSwitches() {
    stage().store.set("SoundOn", int(switches().soundOn));
    stage().store.set("MusicOn", int(switches().musicOn));
    stage().store.save();
}

} // namespace kitchen

/*
 * Drives the app towards a goal, one player's step at a time, and checks its rules after every
 * frame. Players run frames from inside their own calls, so the frame hook is where a scene change
 * or a toddler's burst is noticed. It throws Interruption, which unwinds the player back to
 * playUntil, where the loop starts a new step. Broken rules throw PlayFailure, which ends the
 * play.
 */
#include "tests/play/runner.h"

#include "engine/audio/audio_source.h"

namespace kitchen::test {
namespace {

// Seconds.
constexpr double longestVisit = 400, longestCover = 10, longestGoal = 4 * 3600;

} // namespace

Runner::Runner(TestApp& app, uint64_t seed, bool chaos) : finger(app), app_(app), dice_(seed * 2 + 1) {
    // Even seeds go to the toddler and odd ones to the players, so the two never share one: seed 3
    // gives 6 and 7.
    if (chaos) toddler_.emplace(app, finger, seed * 2);
    app.afterFrame = [this] {
        if (onFrame) onFrame();
        watch();
        if (!stepping_) return;
        // The toddler's own frames come through here too, and must not be cut short.
        stepping_ = false;
        // Throwing is needed because the player may be deep in a drag or a wait meant for a scene
        // that is gone.
        if ((toddler_ && toddler_->maybeBargeIn()) || app_.stage.sceneSerial() != playedSerial_) throw Interruption();
        stepping_ = true;
    };
}

void Runner::play(Goal goal) {
    if (toddler_) toddler_->startRound();
    playUntil(goal, [&] {
        // The end counts once the app is back in a scene that belongs to no game.
        const Casting* here = castingFor(app_.stage.sceneName());
        return goal.reachedEnd && here && !here->game && app_.takesTouches();
    });
}

void Runner::playUntil(Goal& goal, const std::function<bool()>& done) {
    arrival_ = app_.stage.clock.realTime;
    deadline_ = arrival_ + longestGoal;
    playedSerial_ = 0;
    while (!done()) {
        try {
            step(goal);
        } catch (const Interruption&) {
        } catch (const std::logic_error& mistake) {
            fail(fmt::format("the player tripped: {}", mistake.what()));
        }
        stepping_ = false;
        finger.lift();
    }
    // The player works on the caller's goal and must not outlive this call.
    player_.reset();
}

void Runner::step(Goal& goal) {
    Stage& stage = app_.stage;
    if (std::exchange(playedSerial_, stage.sceneSerial()) != playedSerial_) {
        // A scene without a casting gets no player, and the step merely lets time pass.
        casting_ = castingFor(stage.sceneName());
        player_ = casting_ ? casting_->make({app_, stage, finger, goal, dice_}) : nullptr;
    }
    stepping_ = true;
    if (player_ && app_.takesTouches()) {
        // Being in a game's scene is wrong once the goal is reached, or if the goal wants another
        // game or none.
        const bool leaving = casting_->game && (goal.reachedEnd || casting_->game != goal.game);
        const std::string popUp = app_.services().menus->activeMenu;
        if (!popUp.empty() && !player_->usesPopUp(popUp) && !(leaving && popUp == "PopUpAreYouSure"))
            closePopUp(popUp);
        else
            leaving ? player_->leave() : player_->act();
        finger.lift();
    }
    // A child takes a moment between one thing and the next.
    app_.run(0.1f);
}

void Runner::closePopUp(const std::string& name) {
    app_.run(0.8f);
    const Node* popUp = app_.stage.find(name);
    // The first button that can be tapped wins. If none can, the next step tries again.
    for (const char* way : {"ButtonNo", "ButtonClose", "ButtonContinue", "ButtonCollect"})
        if (popUp && finger.tap(popUp->findActive(way))) return app_.run(0.5f);
}

void Runner::watch() {
    Stage& stage = app_.stage;
    if (!app_.errors.empty()) fail("an error was logged: " + app_.errors.front());
    if (std::exchange(watchedSerial_, stage.sceneSerial()) != watchedSerial_) {
        // Must come before lastScene_ is updated, so that a failure names the scene just left.
        checkWhatWasLeftBehind();
        lastScene_ = stage.sceneName();
        arrival_ = stage.clock.realTime;
        coveredFor_ = 0;
    }
    const Ref<Animator> curtain = app_.services().curtain;
    // Counts unbroken closure; one frame with the curtain open starts it again from 0.
    coveredFor_ = curtain && curtain->getBool("bClose") ? coveredFor_ + frameSeconds : 0;
    if (coveredFor_ > longestCover) fail("the curtain stays closed");
    if (stage.clock.realTime > arrival_ + longestVisit) fail("play stands still");
    // The deadline is 0 until the first goal starts, which switches this check off.
    if (deadline_ > 0 && stage.clock.realTime > deadline_) fail("play goes round in circles");
}

void Runner::checkWhatWasLeftBehind() {
    if (app_.stage.clock.timeScale != 1) fail(lastScene_ + " left the time scale stopped");
    // A paused game is tolerated while bPauseFakeLoading is set; a paused UI is not.
    for (const GameServices& game : app_.services().games)
        if (game.pause.bPauseUI || (game.pause.bPauseGame && !game.pause.bPauseFakeLoading))
            fail(lastScene_ + " left the game paused");
    for (Ref<AudioSource> source : app_.stage.survivors().findAllBelow<AudioSource>())
        if (source->clip.loops && source->isPlaying() && source->clip.name != "gameplayMusic")
            fail(fmt::format("{} left {} playing", lastScene_, source->clip.name));
}

void Runner::fail(std::string_view what) const {
    throw PlayFailure(fmt::format("{}, in {} at {:.2f} s", what, app_.stage.sceneName(), app_.stage.clock.realTime));
}

} // namespace kitchen::test

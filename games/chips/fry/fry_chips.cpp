/*
 * Runs the frying scene from the plug to the served chips. Messages and clicks start sequences,
 * while onFrame advances two values: heat() warms the oil and, once it is hot, starts InsertInOil,
 * which sets bFrying and so lets fry() count. Switching off while frying, by the button or by
 * fry() at the end, leads to FryingDone, which judges the progress. Golden chips are released to
 * be dragged, and serve() follows the last one; otherwise Replay is offered. Timed steps go
 * through wait(), so that a pause holds them too.
 */
#include "games/chips/fry/fry_chips.h"

namespace kitchen::Crunchley {

Sequence FryChips::wait(float time) {
    co_await seconds(time);
    co_await pause().whilePaused();
}

Sequence FryChips::arrive() {
    pause().OnUIContinueGame.add(call(*this, &FryChips::PauseUI_ContinueGame));
    blocker().blockFor(1);
    ButtonFryer->interactable = false;
    requestBanner();
    co_await wait(1);

    for (const Chip& chip : chips) chip.drag->TargetPoint = ChipsEndPos;
    transition().ShowScene();
    tutorial().ShowTutorial(0);
}

void FryChips::NextPhase(const std::string& gameStatePhase) {
    if (gameStatePhase == "Plug") start(plugIn());
    // The count rises on "Chips" alone, and the equality holds once, at the fourth of the four
    // chips.
    if (gameStatePhase == "Chips" && ++chipsColectedCount == std::ssize(chips)) start(serve());
}

Sequence FryChips::plugIn() {
    tutorial().StopTutorial();
    const Vec2 from = Cable->position;
    co_await tween(2, [&](float t) { Cable->position = lerp(from, {}, t); });
    sounds().Play_Sound(Sound::PlugInSound);
    co_await wait(0.1f);
    ButtonFryer->interactable = true;
    tutorial().ShowTutorial(1);
}

void FryChips::ButtonFryerClicked() {
    setFryer(!bFryerOn);
    sounds().Play_Sound(Sound::OnOffSound);
    bFryerOn ? sounds().Play_Sound(Sound::FryingSound) : stopSizzling();
    tutorial().StopTutorial();
}

void FryChips::setFryer(bool on) {
    bFryerOn = on;
    switchOn->setActive(on);
    switchOff->setActive(!on);
    // After switching on, the button waits for InsertInOil to bring it back, so the fryer can't be
    // turned off before the chips are in the oil.
    ButtonFryer->interactable = false;
    if (on) return;
    if (bFrying) start(FryingDone());
    for (Ref<Particles> each : bubbles()) each->stopEmitting();
}

void FryChips::stopSizzling() {
    sounds().Stop_Sound(Sound::FryingSound);
    sounds().Stop_Sound(Sound::FryingSound2);
}

void FryChips::onFrame() {
    if (pause().bPauseGame) return;
    heat();
    if (bFrying) fry();
}

// Heating takes 5 seconds at 0.2 a second, with bubbles from about 1.5 and 3.5 seconds; cooling
// from full takes 10. Once level reaches 1 the first branch closes, so InsertInOil isn't started
// again on the next frame.
void FryChips::heat() {
    float& level = normalisedHeatingTime;
    if (bFryerOn && level < 1) {
        animTemperatureInd->play("RiseTemperature", level);
        level += frameTime() * 0.2f;
        if (level >= 1) start(InsertInOil());
        if (level > 0.3f) psFrying1->node().setActive(true);
        if (level > 0.7f) psFrying2->node().setActive(true);
    } else if (!bFryerOn && level > 0) {
        level = std::max(level - frameTime() * 0.1f, 0.0f);
        animTemperatureInd->play("RiseTemperature", level);
    }
}

Sequence FryChips::InsertInOil() {
    co_await wait(1);
    animFryerNet->play("Show");
    co_await wait(2);
    bFrying = true;
    ButtonFryer->interactable = true;
    psFrying3->node().setActive(true);
    sounds().Play_Sound(Sound::FryingSound2);
}

void FryChips::fry() {
    const float progress = normalisedFryingTime += frameTime() * fryingSpeed;
    animProgress->play("FryingProgress", progress);
    // At 0.1 a second the chips turn golden after 3 seconds, burn after 7.5 and end at 10.
    // bChangeImage lets each change start once: it is set at golden and cleared at burned, when
    // the first test can no longer hold.
    if (!bChangeImage && progress >= goldenFrom && progress < burnedFrom) {
        bChangeImage = true;
        start(ChangeChipSpritesFried());
        tutorial().ShowTutorial(2);
    } else if (bChangeImage && progress >= burnedFrom) {
        bChangeImage = false;
        start(ChangeChipSpritesBurned());
    }
    if (progress >= 1) {
        log::debug("BURNED");
        setFryer(false);
    }
}

Sequence FryChips::ChangeChipSpritesFried() {
    for (const Chip& chip : chips) chip.golden->node().setActive(true);
    co_await tween(2, [&](float t) {
        for (const Chip& chip : chips) {
            chip.golden->color.a = clamp01(t);
            chip.raw->color.a = clamp01(1 - t);
        }
    });
    // Just the image goes off, not its node, because the golden and burned pictures are that
    // node's children.
    for (const Chip& chip : chips) chip.raw->setEnabled(false);
}

Sequence FryChips::ChangeChipSpritesBurned() {
    for (const Chip& chip : chips) chip.burned->node().setActive(true);
    co_await tween(2, [&](float t) {
        for (const Chip& chip : chips) chip.burned->color.a = clamp01(t);
    });
    for (const Chip& chip : chips) chip.golden->node().setActive(false);
}

Sequence FryChips::FryingDone() {
    // Stops fry(), so the progress judged below stays as it was at switch-off.
    bFrying = false;
    co_await wait(1);
    animFryerNet->play("Remove");
    co_await wait(1);
    animTray->node().setActive(true);

    const bool burned = normalisedFryingTime >= burnedFrom;
    // A progress of 0.2 is underdone, 0.5 gets praise from entries 2 and 3 of the messages, and
    // 0.8 is burned.
    if (!burned && normalisedFryingTime >= goldenFrom) {
        releaseChips();
        co_await showVerdict(stage().random.range(2, 4));
        co_return;
    }

    sounds().Play_Sound(Sound::ActionFailedSound);
    // Needed when fry() turned the fryer off, since setFryer leaves the sounds running.
    stopSizzling();
    tutorial().StopTutorial();
    log::debug("{}", burned ? "ZAGORELO" : "NIJE PECENO");
    const int message = burned ? 0 : 1;
    co_await showVerdict(message);
    ButtonReplay->setActive(true);
    ButtonNext->setActive(false);
    animButtonNext->setActive(true);
    if (burned) tutorial().ShowTutorial(4);
}

void FryChips::releaseChips() {
    sounds().Play_Sound(Sound::ActionCompleted);
    animTray->play("ShowTray2");
    for (const Chip& chip : chips) {
        chip.drag->SetFryerStartPostionAndScale();
        chip.drag->bEnabled = true;
    }
    tutorial().ShowTutorial(3);
}

Sequence FryChips::showVerdict(int message) {
    imageEndMessage->setSprite(endMessagesSprtes[size_t(message)]);
    animEndMenu->node().setActive(true);
    animEndMenu->play("default");
    co_await wait(2.5f);
    animEndMenu->node().setActive(false);
}

Sequence FryChips::serve() {
    animTray->play("EndAnim");
    co_await wait(0.5f);
    animFryerNet->play("Hide");
    co_await wait(1);
    celebrate();
    co_await wait(2);
    animButtonNext->setActive(true);
}

void FryChips::ButtonReplayClicked() {
    tutorial().StopTutorial();
    // Replay leaves for this same scene again instead of resetting the state here.
    leaveFor("FryChips");
}

} // namespace kitchen::Crunchley

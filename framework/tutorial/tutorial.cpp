/*
 * Plays pointing hints as a cycle. A request goes through show, which starts perform as the "Hint"
 * routine; when that has put the hand away it sets up the "Repeat" timer, whose ticks lead back to
 * show. StopTutorial has to end both, since either one can bring the hand back.
 */
#include "framework/tutorial/tutorial.h"

namespace kitchen {

void Tutorial::ShowTutorial(int n) {
    if (services().game == Game::Frostwick) log::debug("{}", stage().sceneName());
    if (const std::optional<Hint> hint = findHint(stage().sceneName(), n)) show(*hint);
}

// The timer goes first, or a tick left from the former hint could restart the routine in the
// middle of this one.
void Tutorial::show(Hint hint) {
    phase = hint.marker;
    cancelCall("Repeat");
    restart("Hint", perform(hint));
}

void Tutorial::StopTutorial() {
    cancelCall("Repeat");
    stop("Hint");
    HidePointer();
    bActive = false;
}

void Tutorial::SwitchState() { bActive ? StopTutorial() : ShowTutorial(phase); }

void Tutorial::ShowPointer() { animTutorialHolder->crossFade("ShowTutorial", 0.05f); }

void Tutorial::HidePointer() {
    // Going by the state, not the alpha, also catches a hand that has only just begun to show.
    if (animTutorialHolder->currentState() == "ShowTutorial") animTutorialHolder->crossFade("HideTutorial", 0.05f);
}

Sequence Tutorial::perform(Hint hint) {
    // Still set when a hint was cut short with the hand out, so that hand gets time to fade before
    // it is moved.
    if (bActive) {
        HidePointer();
        co_await seconds(0.1f);
    }
    co_await seconds(0.1f);
    animTutorial->play("default");
    co_await seconds(hint.delay);

    // What the hint is about may have been used up in the meantime.
    const Ref<Node> marker = tutStartPos.at(size_t(hint.marker));
    if (!marker) co_return;
    node().scale = marker->scale;
    node().setWorldPosition(marker->worldPosition());
    bActive = true;
    ShowPointer();

    if (hint.kind == Hint::Kind::Tap) {
        co_await seconds(0.8f);
        animTutorial->crossFade("pointerTap", 0.05f);
        co_await seconds(1);
    } else {
        co_await slide(hint.marker);
    }
    HidePointer();
    co_await seconds(0.2f);
    bActive = false;
    callEvery("Repeat", 0.5f, 0.5f, [this, hint] { tickRepetition(hint); });
}

Sequence Tutorial::slide(int marker) {
    co_await seconds(0.2f);
    animTutorial->crossFade("pointerDown", 0.05f);
    co_await seconds(1);
    const Ref<Node> from = tutStartPos.at(size_t(marker)), to = tutEndPos.at(size_t(marker));
    // Reads both nodes at each step, so the hand follows moving markers and stays where it is once
    // either is gone.
    const auto follow = [&](float t) {
        if (from && to) node().setWorldPosition(lerp(from->worldPosition(), to->worldPosition(), t));
    };
    co_await tween(1.3f, follow, Tick::PhysicsStep);
    co_await seconds(0.3f);
}

// From zero, six ticks bring the count to 3 and the seventh shows the hint, this time without its
// delay.
void Tutorial::tickRepetition(Hint hint) {
    if (lefttTimeToRepeat < repeatTime) {
        lefttTimeToRepeat += 0.5f;
    } else {
        lefttTimeToRepeat = 0;
        show({hint.kind, hint.marker});
    }
}

} // namespace kitchen

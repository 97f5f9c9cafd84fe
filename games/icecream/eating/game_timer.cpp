/*
 * Counts down by a call repeated every second, and skips the ticks that fall into a pause.
 */
#include "games/icecream/eating/game_timer.h"

namespace kitchen::Icecream {

void GameTimer::StartTimer() { callEvery("TimerTick", 0, 1, call(*this, &GameTimer::TimerTick)); }

void GameTimer::StopTimer() {
    cancelCall("TimerTick");
    showDigits();
    sounds().Stop_Sound(Sound::TimerSound);
}

void GameTimer::TimerTick() {
    if (pause().bPauseGame) return;
    // As the first tick comes at once, 20 turns into 19 at the start and reaches 0 after 19 s.
    if (--TimeLeft == 0) {
        node().send("OutOfTime");
        StopTimer();
    } else if (TimeLeft == 10) {
        node().send("Time10SecLeft");
    }
    showDigits();
}

void GameTimer::showDigits() {
    digit1->setSprite(digits[size_t(TimeLeft / 10)]);
    digit2->setSprite(digits[size_t(TimeLeft % 10)]);
}

} // namespace kitchen::Icecream

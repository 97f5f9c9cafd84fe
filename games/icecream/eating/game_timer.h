#pragma once

#include "framework/framework.h"

namespace kitchen::Icecream {

/// The countdown. It sends "Time10SecLeft" and "OutOfTime" to its own node, and stands still while the game is paused.
class GameTimer final : public GameComponent {
public:
    /// The tens and the units.
    Ref<Image> digit1, digit2;
    std::span<const Art> digits;
    /// Seconds.
    int TimeLeft = 20;

    /// The first tick comes at once.
    void StartTimer();
    void StopTimer();

private:
    void onStart() override { showDigits(); }
    void TimerTick();
    void showDigits();
};

} // namespace kitchen::Icecream

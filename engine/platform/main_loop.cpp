/*
 * Paces the stage against a steady clock: it sleeps until a frame is due, hands over events, runs
 * the frames owed and draws only the last.
 */
#include "engine/platform/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

namespace kitchen {

void runUntilQuit(Stage& stage, Display& display) {
    using Time = std::chrono::steady_clock;
    constexpr std::chrono::nanoseconds frame(1'000'000'000 / 60);
    // Beyond this a slow machine lets the game slow down, or it would never catch up.
    constexpr int64_t mostFramesPerPicture = 4;

    const Action draw = [&] { stage.renderer().drawToDisplay(); };
    Time::time_point due = Time::now();
    for (bool first = true; !stage.quitRequested();) {
        std::this_thread::sleep_until(due);
        display.pumpEvents(stage);
        if (display.minimised()) {
            // Time spent minimised is not owed.
            due = Time::now();
            continue;
        }
        // Waking 40 ms late owes 3 frames: two run undrawn and one drawn. At 110 ms late 7 are
        // owed, 4 run and the rest are forgotten, as `due` moves on by all 7.
        const int64_t owed = 1 + (Time::now() - due) / frame;
        due += owed * frame;
        for (int64_t i = 1; i < std::min(owed, mostFramesPerPicture); ++i) stage.runFrame();
        stage.runFrame(draw);
        display.present();
        if (std::exchange(first, false)) log::debug("first picture");
    }
    stage.shutDown();
}

} // namespace kitchen

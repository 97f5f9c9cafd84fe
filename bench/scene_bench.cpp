// Plays a route, by default "all", at 720x1280 and measures the game's logic, its drawing or its memory.

#include <chrono>
#include <cstdlib>

#include "baked/art/common/decorations.h"
#include "baked/art/ui/rooms.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "tests/play/routes.h"
#include "tests/play/runner.h"
#include "tests/support/allocations.h"

using namespace kitchen;
using namespace kitchen::test;

namespace {

std::string_view route = "all";

// Only the difference of two readings means something; the steady clock does not jump when the
// system's time is set.
double milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The worst of something, and where it happened.
struct Worst {
    double value = 0;
    std::string scene;

    // A tie keeps the earlier scene, and with nothing above 0 the name stays empty.
    void note(double candidate, const Stage& stage) {
        if (candidate > value) *this = {candidate, stage.sceneName()};
    }
};

// Launches the app and plays the route's goals in order; `onFrame` is where each measurement does
// its work.
void playAll(TestApp& app, Action onFrame) {
    Runner runner(app, 1);
    runner.onFrame = std::move(onFrame);
    app.launch();
    for (const Goal& goal : goalsOf(route)) runner.play(goal);
}

void measureLogic() {
    TestApp app;
    double start = 0, total = 0;
    int serial = 0, pictures = 0;
    Worst frame, capture;
    app.beforeFrame = [&] { start = milliseconds(); };
    playAll(app, [&] {
        const double spent = milliseconds() - start;
        const bool loaded = std::exchange(serial, app.stage.sceneSerial()) != serial;
        const bool captured = std::exchange(pictures, app.stage.renderer().pictureCount()) != pictures;
        // A frame with a capture is left out of the total and has a worst of its own. One that
        // loads a scene without a capture counts in the total, but not among the longest frames.
        total += captured ? 0 : spent;
        if (captured || !loaded) (captured ? capture : frame).note(spent, app.stage);
    });
    // 600 s of play that took 1000 ms of work give 600 times.
    fmt::print("logic: {:.0f} times faster than real time, captures aside (aim: at least 500)\n",
               app.stage.clock.realTime * 1000 / total);
    fmt::print("longest frame of logic: {:.2f} ms in {} (aim: at most 8)\n", frame.value, frame.scene);
    fmt::print("longest frame with a capture: {:.0f} ms in {}\n", capture.value, capture.scene);
}

/// Leaves each scene alone for a while as the players reach it.
void measureIdling(Display& display) {
    TestApp app({.display = &display});
    std::set<std::string> seen;
    int frames = 0, allocating = 0;
    playAll(app, [&] {
        Stage& stage = app.stage;
        // A scene that takes no touches yet is not marked as seen, so a later frame tries it
        // again.
        if (!app.takesTouches() || !seen.insert(stage.sceneName()).second) return;
        // These 900 frames, and the 60 after the hint is stopped, are not counted, so that only a
        // settled scene is judged.
        for (int i = 0; i < 15 * 60; ++i) stage.runFrame();
        // The hand starting its round is something happening.
        if (app.services().tutorial) app.services().tutorial->StopTutorial();
        for (int i = 0; i < 60; ++i) stage.runFrame();
        int here = 0;
        for (int i = 0; i < 120; ++i, ++frames) {
            const size_t before = allocations();
            stage.runFrame();
            // Adds 1 for a frame that allocates, however often it does so.
            here += allocations() != before;
        }
        if (here > 0) fmt::print("  {} allocates in {} of 120 idle frames\n", stage.sceneName(), here);
        allocating += here;
    });
    fmt::print("idle frames that allocate: {} of {} in {} scenes (aim: 0)\n", allocating, frames, seen.size());
}

/// The quickest of a few, since everything else on the machine can only add to it.
double drawingTime(Stage& stage, int tries) {
    // Without a try this value would come back, so `tries` has to be at least 1.
    double best = HUGE_VAL;
    while (tries-- > 0) {
        const double start = milliseconds();
        stage.renderer().drawToDisplay();
        stage.renderer().finish();
        best = std::min(best, milliseconds() - start);
    }
    return best;
}

// One full-screen layer is timed first and is the unit for the rest: a moment of 6 ms on a machine
// that draws the layer in 2 ms counts as 3 layers. The stamps and the route then use the same app.
void measureDrawing(Display& display) {
    TestApp app({.display = &display});
    Stage& stage = app.stage;
    // Just short of opaque, so that it is blended like any layer.
    stage.sceneRoot().addChild({.art = art::ui::rooms::parlour, .alpha = 0.99f});
    const double layer = drawingTime(stage, 60);
    // The layer stays beneath the stamps, so their time includes it.
    for (int i = 0; i < 1000; ++i)
        stage.sceneRoot().addChild({.art = art::common::decorations::fruits[size_t(i % 15)],
                                    .at = stage.random.inside({-150, -300, 300, 600}),
                                    .size = Vec2(100),
                                    .rotation = float(i)});
    const double stamps = drawingTime(stage, 10);
    fmt::print("one full-screen layer: {:.2f} ms\n", layer);
    fmt::print("1000 stamps: {:.1f} layers in {} draw calls (aim: at most 40 calls)\n", stamps / layer,
               stage.renderer().lastDrawCalls());

    std::map<std::string, std::pair<double, int>> busiest;
    Worst load;
    double start = 0;
    int serial = 0;
    app.beforeFrame = [&] { start = milliseconds(); };
    playAll(app, [&] {
        if (std::exchange(serial, stage.sceneSerial()) != serial) {
            // Pictures are read when they are first drawn, so that belongs to the load.
            drawingTime(stage, 1);
            // The clock has run since before the frame, so this spans the load and its first
            // drawing.
            load.note(milliseconds() - start, stage);
        } else if (stage.clock.frame % 15 == 0) {
            auto& [time, calls] = busiest[stage.sceneName()];
            // One drawing is a cheap test; only if it is slower than the scene's record is it
            // repeated, and the best of six counts. With a record of 5 ms and a sample of 9 ms, a
            // best of 6 becomes the record, while a best of 4 leaves it at 5.
            if (drawingTime(stage, 1) > time) time = std::max(time, drawingTime(stage, 6));
            calls = std::max(calls, stage.renderer().lastDrawCalls());
        }
    });
    fmt::print("busiest moment of each scene (aim: at most 4 layers and 40 draw calls)\n");
    for (const auto& [scene, worst] : busiest)
        fmt::print("  {:<22} {:4.1f} layers {:3} calls\n", scene, worst.first / layer, worst.second);
    fmt::print("longest load, with its first picture: {:.0f} ms for {} (aim: at most 100)\n", load.value, load.scene);
}

/// Only plays and draws; whoever started it reads its peak memory.
void playDrawn(Display& display) {
    TestApp app({.display = &display, .audible = true});
    playAll(app, [&] {
        if (app.stage.clock.frame % 20 != 0) return;
        app.stage.renderer().drawToDisplay();
        display.present();
    });
}

} // namespace

int main(int argc, char** argv) try {
    // Without an argument this is empty, which matches no mode and ends in the usage message.
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (argc > 2) route = argv[2];
    const auto display = [](bool hidden) {
        return std::make_unique<Display>(DisplayDef{.size = AppDef().size, .hidden = hidden});
    };
    if (what == "logic") {
        measureLogic();
        // The temporary display lives until the call returns; the logic above is timed before it
        // exists.
        measureIdling(*display(true));
    } else if (what == "drawing") {
        measureDrawing(*display(true));
    } else if (what == "memory") {
        playDrawn(*display(false));
    } else {
        throw std::invalid_argument("usage: scene_bench logic|drawing|memory [ROUTE]");
    }
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}

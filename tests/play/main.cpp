/*
 * Plays a route or opens a scene once for each seed and turns failures into the exit code. `main`
 * reads the options and calls `playOnce`, which builds a new app and runner and hangs the wanted
 * observers, such as tracing, screenshots, the census and the window, on one event for each frame
 * before the app is started. A failure travels as an exception to the loop in `main`, which
 * reports it and goes on with the next seed.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "engine/platform/display.h"
#include "engine/platform/main_loop.h"
#include "engine/render/renderer.h"
#include "tests/play/census.h"
#include "tests/play/photographer.h"
#include "tests/play/routes.h"
#include "tests/play/runner.h"
#include "tests/support/temp_folder.h"

using namespace kitchen;
using namespace kitchen::test;

namespace {

struct Options : Settings {
    std::string route, scene, shots;
    uint64_t seed = 1;
    int seeds = 1, repeat = 1;
    bool list = false, trace = false, chaos = false, window = false;
};

/// Prints scenes, host calls and sounds as they happen. Returns what to call after each frame.
Action trace(TestApp& app) {
    const auto print = [&app](std::string_view kind, std::string_view what) {
        fmt::print("{:.2f} {} {}\n", app.stage.clock.realTime, kind, what);
    };
    // Copies of this action share one serial, so a scene printed on a host call or a sound is not
    // printed again after the frame.
    const Action printScene = [&app, print, serial = std::make_shared<int>()] {
        if (std::exchange(*serial, app.stage.sceneSerial()) != *serial) print("scene", app.stage.sceneName());
    };
    // A scene calls the host as it is created, before its first frame has ended.
    app.host.onCall = [=](const std::string& call) { printScene(), print("host", call); };
    app.stage.audio().onPlay = [=](const SoundClip& clip) { printScene(), print("sound", clip.name); };
    return printScene;
}

/// Returns what to call after each frame, to show it at real speed.
Action showInWindow(TestApp& app, Display& display) {
    app.draw = [&app] { app.stage.renderer().drawToDisplay(); };
    return [&app, &display, start = std::chrono::steady_clock::now()] {
        display.present();
        display.pumpEvents(app.stage);
        if (app.stage.quitRequested()) throw PlayFailure("the window was closed");
        // Waits for a point in time, not for a fixed span, so slow frames don't add up: at
        // simulated time 2 it waits until 2 seconds after the start, and not at all if that has
        // passed.
        std::this_thread::sleep_until(start + std::chrono::duration<double>(app.stage.clock.realTime));
    };
}

void playOnce(const Options& options, uint64_t seed) {
    // Declared first and so destroyed last: the app may keep its data in this folder until it is
    // gone itself.
    const TempFolder scratch;
    const IVec2 size = options.size.value_or(AppDef().size);
    std::optional<Display> display;
    if (options.window) display.emplace(DisplayDef{.title = "playtest", .size = options.size});
    TestApp app({.appId = options.appId,
                 .dataDir = options.dataDir.empty() ? scratch.path : options.dataDir,
                 .size = size,
                 .seed = seed,
                 .display = display ? &*display : nullptr,
                 .audible = options.window});
    Runner runner(app, seed, options.chaos);

    Event afterFrame;
    std::optional<Photographer> photographer;
    if (options.trace) afterFrame.add(trace(app));
    if (!options.shots.empty()) {
        photographer.emplace(app, options.shots);
        afterFrame.add([&] { photographer->afterFrame(); });
        runner.finger.onMoment = [&] { photographer->noteMoment(); };
    }
    std::optional<Census> census;
    if (options.repeat > 1) afterFrame.add(std::bind_front(&Census::afterFrame, &census.emplace(app)));
    // Left out for a single scene, which `runUntilQuit` drives when there is a window.
    if (display && options.scene.empty()) afterFrame.add(showInWindow(app, *display));
    runner.onFrame = afterFrame;

    if (!options.scene.empty()) {
        app.open(options.scene);
        if (display) return runUntilQuit(app.stage, *display);
        app.run(6);
    } else {
        app.launch();
        // Each round goes on in the same app without a new launch, so a repeated route has to end
        // where it can start again.
        for (int round = 1; round <= options.repeat; ++round) {
            for (const Goal& goal : goalsOf(options.route)) runner.play(goal);
            if (census) census->closeRound(round, round == options.repeat);
        }
    }
    if (photographer) photographer->shoot();
    app.frame();
    app.stage.shutDown();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Plays Frostwick Kitchen from launch, on simulated time", "playtest");
    // Exactly one of the three may be given, so the route or the scene is empty and the failure
    // message below can simply join them.
    auto* what = command.add_option_group("What to play")->require_option(1);
    what->add_option("route", options.route, "The route")->check(CLI::IsMember(routeNames()));
    what->add_option("--scene", options.scene, "Open one scene");
    what->add_flag("--list", options.list, "Print the routes");
    options.addOptionsTo(command);
    command.add_option("--seed", options.seed, "For the game's random numbers and the players' choices");
    command.add_option("--seeds", options.seeds, "Play this many seeds in turn, from --seed up")
        ->check(CLI::PositiveNumber);
    command.add_option("--repeat", options.repeat, "Play the route this often in one run of the app")
        ->check(CLI::PositiveNumber);
    command.add_option("--shots", options.shots, "Save screenshots in this folder");
    command.add_flag("--trace", options.trace, "Print scenes, host calls and sounds");
    command.add_flag("--chaos", options.chaos, "Let a toddler join in");
    command.add_flag("--window", options.window, "Show it, at real speed");
    if (const std::optional<int> exitCode = parseCommandLine(command, argc, argv)) return *exitCode;
    if (options.verbose) log::setLevel(log::Level::Debug);
    if (options.list) {
        for (const std::string& route : routeNames()) fmt::print("{}\n", route);
        return 0;
    }

    int failures = 0;
    // With --seed 5 --seeds 3 this plays 5, 6 and 7; catching inside the loop lets the later seeds
    // run after a failure.
    for (uint64_t seed = options.seed; seed < options.seed + uint64_t(options.seeds); ++seed) {
        try {
            playOnce(options, seed);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{} failed with seed {}: {}\n", options.route + options.scene, seed, failure.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

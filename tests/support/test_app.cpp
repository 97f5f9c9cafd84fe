/*
 * Builds the game's stage on a store and a recording host, and steps it frame by frame. Running
 * for a time or until a condition repeats the same single frame, so the hooks round it are called
 * there too. Meanwhile log lines and started sounds gather in lists that tests can read.
 */
#include "tests/support/test_app.h"

#include <cstdio>

#include "app/scene_list.h"
#include "framework/transition/fake_loading.h"
#include "shell/scenes.h"
#include "shell/state/shop.h"

namespace kitchen::test {
namespace {

SceneList withGameScenes(SceneList own) {
    own.merge(allScenes());
    return own;
}

} // namespace

// Members are built in the order the class declares them, so the store, the host, the log lists
// and the redirect exist before the stage that uses them.
TestApp::TestApp(AppDef def)
    : seed(def.seed),
      store(def.dataDir.empty() ? Store() : Store(def.dataDir)),
      redirect_([this](log::Level level, std::string_view line) {
          if (level == log::Level::Error) errors.emplace_back(line);
          if (level == log::Level::Warning) warnings.emplace_back(line);
          fmt::print(stderr, "{}{}\n", level == log::Level::Error ? "error: " : "", line);
      }),
      stage({.store = store,
             .host = host,
             .scenes = withGameScenes(std::move(def.scenes)),
             .appId = def.appId,
             .screen = Screen::fitting(def.size),
             .seed = def.seed,
             .now =
                 [this, launch = LocalTime::parse(def.launchTime).value()] {
                     // Whole seconds of the stage's clock are added to the launch time: after 90.7
                     // seconds, 10:00:00 has become 10:01:30.
                     return LocalTime{launch.seconds + int64_t(stage.clock.realTime)};
                 },
             .display = def.display,
             .audible = def.audible}) {
    stage.audio().onPlay = [this](const SoundClip& clip) { soundsPlayed.push_back(clip.name); };
}

void TestApp::launch() {
    stage.loadScene(firstScene);
    frame();
}

void TestApp::open(std::string_view scene) {
    // An empty scene name means nothing was launched yet, so the first scene is loaded and the
    // records are read from the store once, before the wanted scene opens.
    if (stage.sceneName().empty()) {
        launch();
        stage.input.multiTouch = false;
        stage.shared<Icecream::GameData>().Init(store);
        stage.shared<Frostwick::GameData>().Init(store);
        stage.shared<Whirlby::GameData>().Init(store);
        if (scene == firstScene) return;
    }
    stage.loadScene(scene);
    frame();
    frame();
}

void TestApp::frame() {
    if (beforeFrame) beforeFrame();
    stage.runFrame(draw);
    if (afterFrame) afterFrame();
}

void TestApp::run(float seconds) {
    // Rounds to the nearest whole number of frames, so less than half a frame runs none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) frame();
}

bool TestApp::runUntil(const std::function<bool()>& done, float limit) {
    // The condition is checked before the first frame and before the limit, so one that already
    // holds gives true without running anything.
    for (const double end = stage.clock.realTime + limit; !done(); frame())
        if (stage.clock.realTime >= end) return false;
    return true;
}

bool TestApp::runUntilScene(std::string_view scene, float limit) {
    return runUntil([&] { return stage.sceneName() == scene; }, limit);
}

bool TestApp::takesTouches() {
    const Services& all = services();
    return all.blocker && !all.blocker->blocking() && !all.cover->isUp() && !all.curtain->getBool("bClose") &&
           all.curtain->currentState() == "Open";
}

int TestApp::timesPlayed(Sound sound) const {
    // Counts by clip name, so sounds that share a name are counted together.
    return int(std::ranges::count(soundsPlayed, soundClips[int(sound)].name));
}

} // namespace kitchen::test

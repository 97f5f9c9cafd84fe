#pragma once

#include "app/settings.h"
#include "engine/store/store.h"
#include "framework/framework.h"
#include "tests/support/recording_host.h"

namespace kitchen::test {

struct AppDef {
    std::string appId = Settings().appId;
    /// With none, the store lives in memory.
    std::string dataDir;
    IVec2 size{720, 1280};
    uint64_t seed = 1;
    /// The wall clock at launch; it runs on with the frames.
    std::string_view launchTime = "2031-07-04T10:00:00";
    /// Scenes of a test's own, beside the game's.
    SceneList scenes;
    Display* display = nullptr;
    bool audible = false;
};

/// The real game on simulated time. Nothing is loaded until `launch` or `open`, so the store can be filled first.
class TestApp final {
public:
    explicit TestApp(AppDef def = {});

    const uint64_t seed;
    Store store;
    RecordingHost host;
    /// What was logged.
    std::vector<std::string> errors, warnings;
    /// Every sound that started.
    std::vector<std::string_view> soundsPlayed;
    /// Called round every frame; `draw` is handed to it as its drawing.
    Action beforeFrame, draw, afterFrame;

private:
    log::Redirect redirect_;

public:
    Stage stage;

    /// Loads the first scene, as the program does.
    void launch();
    /// Goes straight to a scene, with the services in place and the records loaded, and runs its first frame.
    void open(std::string_view scene);

    void frame();
    void run(float seconds);
    /// False if `limit` real seconds pass first.
    bool runUntil(const std::function<bool()>& done, float limit = 30);
    bool runUntilScene(std::string_view scene, float limit = 30);

    Services& services() { return stage.shared<Services>(); }
    template <class T>
    T& controller() {
        return stage.camera().get<T>();
    }
    /// No curtain, cover or blocker is in the way.
    bool takesTouches();
    int timesPlayed(Sound sound) const;
};

} // namespace kitchen::test

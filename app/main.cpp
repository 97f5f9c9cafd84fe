/*
 * Starts the desktop game. The options are parsed first, then the display, the store and the host
 * are made and handed to a stage, which runs until it quits; an exception on the way is logged and
 * gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/desktop_host.h"
#include "app/scene_list.h"
#include "app/settings.h"
#include "engine/core/log.h"
#include "engine/platform/display.h"
#include "engine/platform/folders.h"
#include "engine/platform/main_loop.h"
#include "engine/store/store.h"
#include "shell/scenes.h"

using namespace kitchen;

int main(int argc, char** argv) try {
    Settings settings;
    bool fullscreen = false;
    CLI::App command("Frostwick Kitchen: a cooking game for small children", "frostwick");
    settings.addOptionsTo(command);
    command.add_flag("--fullscreen", fullscreen, "Fill the display");
    command.set_version_flag("--version", "Frostwick Kitchen " FROSTWICK_VERSION);
    // Help, the version text or a mistake in the options ends the program here, before the display
    // is made.
    if (const std::optional<int> exitCode = parseCommandLine(command, argc, argv)) return *exitCode;
    if (settings.verbose) log::setLevel(log::Level::Debug);

    Display display({.title = "Frostwick Kitchen", .size = settings.size, .fullscreen = fullscreen});
    Store store(settings.dataDir.empty() ? userDataFolder() : settings.dataDir);
    DesktopHost host;
    Stage stage({.store = store,
                 .host = host,
                 .scenes = allScenes(),
                 .appId = settings.appId,
                 .screen = Screen::fitting(display.pixelSize()),
                 .seed = std::random_device()(),
                 .display = &display,
                 .audible = true});
    // Set after the stage exists, since the action refers to it.
    host.onExit = [&] { stage.quit(); };

    // A scene loads at the end of a frame, so one runs unseen and the first picture is the intro's.
    stage.loadScene(firstScene);
    stage.runFrame();
    runUntilQuit(stage, display);
    return 0;
} catch (const std::exception& failure) {
    // The locals are already destroyed when this handler runs, the stage before the display.
    log::error("{}", failure.what());
    return 1;
}

#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace CLI {
class App;
}

namespace kitchen {

/// The options that the game and the playtest tool share.
struct Settings {
    /// Its store channel leads from the hub to the chooser, and so to all four games.
    std::string appId = "org.frostwick.kitchen.oppo";
    std::string dataDir;
    std::optional<IVec2> size;
    bool verbose = false;

    void addOptionsTo(CLI::App& command);
};

/// Parses the command line. Gives the exit code if there is nothing more to do: help was shown, or one line of error.
std::optional<int> parseCommandLine(CLI::App& command, int argc, char** argv);

} // namespace kitchen

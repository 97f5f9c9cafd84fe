/*
 * Turns the command line into `Settings`: `addOptionsTo` ties each option to its member, and
 * `parseCommandLine` fills them or says with which code to leave.
 */
#include "app/settings.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/core/log.h"

namespace kitchen {
namespace {

// A number that is missing or too large for an int leaves its side at 0, which the range check
// refuses. "720x1280px" fails because parsing stops before the end.
IVec2 parseSize(const std::string& text) {
    constexpr int least = 90, most = 8192;
    IVec2 size{};
    const char* const end = text.data() + text.size();
    const char* const cross = std::from_chars(text.data(), end, size.x).ptr;
    const bool whole = *cross == 'x' && std::from_chars(cross + 1, end, size.y).ptr == end;
    if (!whole || size != glm::clamp(size, least, most))
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WIDTHxHEIGHT, each from {} to {}, not {}", least, most, text));
    return size;
}

} // namespace

void Settings::addOptionsTo(CLI::App& command) {
    // The options write into this object, so it must stay in place until parsing is over.
    command.add_option("--app-id", appId, "The application identifier, which picks the store channel")
        ->capture_default_str();
    command.add_option("--data-dir", dataDir, "The folder for saved values");
    command
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = parseSize(text); }, "The window's size in pixels")
        ->type_name("WxH");
    command.add_flag("--verbose", verbose, "Log debug lines too");
}

std::optional<int> parseCommandLine(CLI::App& command, int argc, char** argv) {
    try {
        command.parse(argc, argv);
        return {};
    } catch (const CLI::Success& request) {
        // `Success` is itself a `ParseError`, so it has to be caught first.
        return command.exit(request);
    } catch (const CLI::ParseError& mistake) {
        log::error("{} (see --help)", mistake.what());
        return 2;
    }
}

} // namespace kitchen

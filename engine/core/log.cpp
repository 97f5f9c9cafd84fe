/*
 * Formats the lines that reach the threshold and sends each to one place: the youngest living
 * Redirect or, with none, a coloured stderr logger. The threshold, the listener list and the
 * single-threaded sink have no lock, so logging belongs on one thread.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <vector>

namespace kitchen::log {
namespace {

Level threshold = Level::Info;
std::vector<const Redirect::Listener*> listeners;

spdlog::logger& terminal() {
    static spdlog::logger logger = [] {
        spdlog::logger made("frostwick", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        made.set_pattern("%n: %^%l%$: %v");
        // The logger would drop Debug lines by default; `threshold` alone decides.
        made.set_level(spdlog::level::debug);
        return made;
    }();
    return logger;
}

} // namespace

void setLevel(Level level) { threshold = level; }

void write(Level level, fmt::string_view format, fmt::format_args args) {
    if (level < threshold) return;
    const std::string line = fmt::vformat(format, args);
    if (!listeners.empty()) return (*listeners.back())(level, line);
    // Indexed by `Level`, so the order must match that enum.
    constexpr spdlog::level::level_enum levels[]{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                 spdlog::level::err};
    terminal().log(levels[int(level)], line);
}

Redirect::Redirect(Listener listener) : listener_(std::move(listener)) { listeners.push_back(&listener_); }
Redirect::~Redirect() { std::erase(listeners, &listener_); }

} // namespace kitchen::log

/*
 * Builds a list of named moments, stamped with game time, by looking at the app before each frame.
 */
#include "tests/support/timeline.h"

namespace kitchen::test {

// Starting at the current size leaves out sounds played earlier.
Timeline::Timeline(TestApp& app) : app_(app), sounds_(app.soundsPlayed.size()) {
    app.beforeFrame = [this] { look(); };
}

void Timeline::watch(std::function<std::string()> reading) { watches_.push_back({std::move(reading), {}}); }

void Timeline::watch(std::string on, std::string off, std::function<bool()> holds) {
    // Starting from `off`, a condition that does not hold at first is not noted.
    watches_.push_back({[=, holds = std::move(holds)] { return holds() ? on : off; }, off});
}

void Timeline::note(std::string what) { moments_.push_back({std::move(what), app_.stage.clock.gameTime}); }

double Timeline::at(std::string_view what, int nth) const {
    // The countdown runs only on a matching name, so nth 1 skips one match and returns the second.
    for (const auto& [name, time] : moments_)
        if (name == what && nth-- == 0) return time;
    return 1e9;
}

std::string Timeline::str() const {
    std::string text;
    for (const auto& [name, time] : moments_) text += fmt::format("{:.3f} {}\n", time, name);
    return text;
}

void Timeline::look() {
    for (Watch& watch : watches_)
        if (std::string now = watch.reading(); now != watch.last) {
            if (!now.empty()) note(now);
            // Empty readings are remembered too, so a text that goes away and comes back is noted
            // again.
            watch.last = std::move(now);
        }
    // Sounds come after the watched readings within one look.
    for (; sounds_ < app_.soundsPlayed.size(); ++sounds_) note(std::string(app_.soundsPlayed[sounds_]));
}

} // namespace kitchen::test

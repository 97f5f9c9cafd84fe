#pragma once

#include "tests/support/test_app.h"

namespace kitchen::test {

/// What happened on a scene's road, and when, in game seconds: every sound that started, by its name, what the test
/// notes, and what the watched readings became. It looks between frames, so it sees what the last frame did.
class Timeline final {
public:
    struct Moment {
        std::string what;
        double at;
    };

    /// Takes over the app's `beforeFrame`, which the players leave alone.
    explicit Timeline(TestApp& app);
    ~Timeline() { app_.beforeFrame = {}; }
    Timeline(const Timeline&) = delete;

    /// Notes the reading whenever it changes to a text that is not empty.
    void watch(std::function<std::string()> reading);
    /// Notes `on` whenever `holds` comes true, and `off`, unless it is empty, whenever it stops.
    void watch(std::string on, std::string off, std::function<bool()> holds);
    void note(std::string what);

    const std::vector<Moment>& moments() const { return moments_; }
    /// When `what` happened for the `nth` time, from 0; far in the future if it did not.
    double at(std::string_view what, int nth = 0) const;
    /// From the `nth` `from` to the `nth` `to`.
    double gap(std::string_view from, std::string_view to, int nth = 0) const { return at(to, nth) - at(from, nth); }
    int count(std::string_view what) const { return int(std::ranges::count(moments_, what, &Moment::what)); }
    /// A line a moment, for a failing test to print.
    std::string str() const;

private:
    struct Watch {
        std::function<std::string()> reading;
        std::string last;
    };

    void look();

    TestApp& app_;
    std::vector<Watch> watches_;
    std::vector<Moment> moments_;
    size_t sounds_ = 0;
};

} // namespace kitchen::test

#pragma once

#include "tests/play/cast.h"
#include "tests/play/toddler.h"

namespace kitchen::test {

/// A rule of good play was broken.
struct PlayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Hands each scene to its player until a goal is reached, and watches every frame for what must never happen.
class Runner final {
public:
    /// Takes over the app's `afterFrame`.
    Runner(TestApp& app, uint64_t seed, bool chaos = false);
    ~Runner() { app_.afterFrame = {}; }

    /// Called after every frame, before the checks.
    Action onFrame;
    Finger finger;

    /// From wherever the app is, to the goal's end and out of its game. Throws `PlayFailure`.
    void play(Goal goal);
    /// Plays towards the goal only until `done`, which is tested between the players' steps.
    void playUntil(Goal& goal, const std::function<bool()>& done);

private:
    /// Unwinds the player's step.
    struct Interruption {};

    void step(Goal& goal);
    void closePopUp(const std::string& name);
    void watch();
    void checkWhatWasLeftBehind();
    [[noreturn]] void fail(std::string_view what) const;

    TestApp& app_;
    Random dice_;
    std::optional<Toddler> toddler_;
    std::unique_ptr<Player> player_;
    const Casting* casting_ = nullptr;
    std::string lastScene_;
    int watchedSerial_ = 0, playedSerial_ = 0;
    double arrival_ = 0, coveredFor_ = 0, deadline_ = 0;
    bool stepping_ = false;
};

} // namespace kitchen::test

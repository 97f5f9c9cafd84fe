#pragma once

#include "tests/support/finger.h"

namespace kitchen::test {

/// Barges in at random moments and does what a toddler does.
///
/// Each scene gets only so many bursts in a round, since many of them throw the player out of a long game, and the
/// route must still come to its end.
class Toddler final {
public:
    /// `finger` is the player's own, which the toddler may grab in the middle of a drag.
    Toddler(TestApp& app, Finger& finger, uint64_t seed) : app_(app), finger_(finger), other_(app, 1), dice_(seed) {}

    void startRound() { bursts_.clear(); }
    /// Call once a frame. True if the toddler has just had a go, which leaves every finger up.
    bool maybeBargeIn();

private:
    void doOneThing();
    Vec2 anywhere();
    /// Something that answers to touch and can be reached just now, or else anywhere.
    Vec2 somethingTouchable();
    void wildDrag(Finger& finger);

    TestApp& app_;
    Finger& finger_;
    Finger other_;
    Random dice_;
    std::map<std::string, int, std::less<>> bursts_;
    double nextBurst_ = 0;
    int sceneSerial_ = 0;
    bool busy_ = false;
};

} // namespace kitchen::test

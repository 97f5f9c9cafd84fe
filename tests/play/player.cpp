/*
 * Finds the way out of a game, and keeps one-time taps in the goal's notes, so they hold across
 * scene visits.
 */
#include "tests/play/player.h"

namespace kitchen::test {

void Player::leave() {
    finger.tap("PopUpAreYouSure/AnimationHolder/Body/ContentHolder/ButtonYes") || finger.tap("ButtonHome") ||
        finger.tap("ButtonClose");
}

bool Player::tapOnce(std::string_view path) {
    const std::string note = fmt::format("{}: {}", stage.sceneName(), path);
    if (goal.done.contains(note)) return false;
    // A failed tap leaves no note, so the next call tries again.
    if (finger.tap(path)) goal.done.insert(note);
    return true;
}

} // namespace kitchen::test

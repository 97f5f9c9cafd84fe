/*
 * Turns a press into one action, then disables itself.
 */
#include "common/taps/tap_target.h"

namespace kitchen {

void TapTarget::OnPointerDown(const PointerEvent&) {
    // A press that act() refuses changes nothing, so the target stays ready for the next one.
    if (!bClickForAction || !bEnabled || !act()) return;
    bEnabled = false;
    setEnabled(false);
}

Sequence TapTarget::WaitEnable(float time) {
    co_await seconds(time);
    bEnabled = true;
}

bool TapTarget::report(std::string_view phase) const {
    if (gamePhaseState != phase) return false;
    stage().camera().send("NextPhase", gamePhaseState);
    return true;
}

} // namespace kitchen

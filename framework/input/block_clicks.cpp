/*
 * Changes the touch block at once or after a wait; because a delayed change restarts the same
 * named sequence, the last one requested decides the state.
 */
#include "framework/input/block_clicks.h"

namespace kitchen {

void BlockClicks::SetBlockAllDelay(float time, bool blockRays) { restart("WaitAndSet", WaitAndSet(time, blockRays)); }

void BlockClicks::blockFor(float time) {
    SetBlockAll(true);
    SetBlockAllDelay(time, false);
}

Sequence BlockClicks::WaitAndSet(float time, bool blockRays) {
    const Wait wait = settingsOf(services().game).blockerWaitsGameTime ? seconds(time) : realSeconds(time);
    co_await wait;
    SetBlockAll(blockRays);
}

} // namespace kitchen

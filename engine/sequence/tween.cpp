/*
 * Feeds a callback from a coroutine: the first call comes one step after 0, and one more wait
 * follows the last call.
 */
#include "engine/sequence/tween.h"

namespace kitchen {

Sequence tween(float rate, std::function<void(float)> apply, Tick tick) {
    for (float t = 0; t < 1;) {
        const float frameTime = co_await FrameTime{};
        t += rate * (tick == Tick::Frame ? frameTime : physicsStepSeconds);
        apply(t);
        const Wait wait = tick == Tick::PhysicsStep ? physicsStep() : nextFrame();
        co_await wait;
    }
}

} // namespace kitchen

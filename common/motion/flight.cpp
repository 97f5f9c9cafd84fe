/*
 * Runs node animations as sequences that tolerate the node going away: the reference is tested
 * again at each step.
 */
#include "common/motion/flight.h"

namespace kitchen {

Sequence fly(Ref<Node> node, Flight flight) {
    const Vec2 from = flight.from.value_or(node->worldPosition());
    const auto place = [&](float t) {
        if (node) node->setWorldPosition(alongArc(from, flight.to, flight.lift, t));
    };
    co_await tween(flight.rate, place, flight.tick);
}

Sequence fade(Ref<Node> node, float to, float rate, float snapWithin) {
    while (node && std::abs(to - node->alpha) > snapWithin) {
        const float step = rate * co_await FrameTime{};
        // The clamp lands exactly on the target once it is less than a step away, so the alpha
        // cannot overshoot.
        node->alpha = std::clamp(to, node->alpha - step, node->alpha + step);
        co_await nextFrame();
    }
    if (node) node->alpha = to;
}

} // namespace kitchen

#pragma once

#include "engine/engine.h"

namespace kitchen {

/// World units.
struct Flight {
    Vec2 to;
    /// With none, from where the node is.
    std::optional<Vec2> from;
    /// Flights per second: 2 takes half a second.
    float rate = 1;
    /// The path bulges upwards by a quarter of this.
    float lift = 0;
    Tick tick = Tick::Frame;
};

/// The point of a flight at `t`. Past 1 the line stops and the arc does not, so a last step ends a hair low.
inline Vec2 alongArc(Vec2 from, Vec2 to, float lift, float t) {
    return lerp(from, to, t) + Vec2{0, lift * t * (1 - t)};
}

/// `co_await fly(basket, {.to = rest, .lift = 2});`
Sequence fly(Ref<Node> node, Flight flight);

/// Moves the node's alpha by `rate` a second until it is within `snapWithin` of `to`, and then sets it there.
Sequence fade(Ref<Node> node, float to, float rate, float snapWithin = 0);

} // namespace kitchen

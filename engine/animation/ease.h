#pragma once

#include "engine/core/math.h"

namespace kitchen {

/// How a value travels to a key.
enum class Ease {
    Smooth, ///< gently away and gently in
    Linear,
    In,     ///< speeding up, as things fall
    Out,    ///< slowing down
    Back,   ///< overshoots a little and settles: for arrivals
    Bounce, ///< drops and bounces twice
    Step,   ///< jumps when the key is reached
};

/// The share of the way that is covered at `t`, both from 0 to 1.
constexpr float eased(Ease ease, float t) {
    t = clamp01(t);
    const float left = 1 - t;
    switch (ease) {
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    case Ease::Back: return 1 - left * left * (2.4f * left - 1.4f);
    case Ease::Bounce:
        if (t < 0.5f) return 4 * t * t;
        return t < 0.82f ? 1 - 4 * (t - 0.5f) * (0.82f - t) : 1 - 4 * (t - 0.82f) * left;
    case Ease::Step: return t < 1 ? 0 : 1;
    default: return t;
    }
}

} // namespace kitchen

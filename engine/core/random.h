#pragma once

#include "engine/core/math.h"

namespace kitchen {

/// SplitMix64: one seed gives the same numbers on every machine, which the standard distributions do not promise.
class Random final {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    /// From `low` up to, but without, `high`.
    int range(int low, int high) { return high <= low ? low : low + int(next() % uint64_t(high - low)); }
    float between(float low, float high) { return low + (high - low) * float(next() >> 40) / float(1 << 24); }
    bool chance(float share) { return between(0, 1) < share; }

    Vec2 insideUnitCircle() {
        const float radius = std::sqrt(between(0, 1));
        return heading(between(0, 360)) * radius;
    }
    Vec2 inside(Rect area) { return area.at({between(0, 1), between(0, 1)}); }

private:
    uint64_t next() {
        uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }

    uint64_t state_;
};

} // namespace kitchen

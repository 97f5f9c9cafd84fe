#pragma once

#include "engine/core/math.h"

namespace kitchen {

/// Channels from 0 to 1, with straight alpha. White unless told otherwise, so that it tints nothing.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color white{};

/// `rgb(0xFF8FB5)`, as the art spells its colours.
constexpr Color rgb(uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

constexpr Color lerp(Color from, Color to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

/// A channel as a texture stores it.
constexpr uint8_t toByte(float channel) { return uint8_t(clamp01(channel) * 255 + 0.5f); }

} // namespace kitchen

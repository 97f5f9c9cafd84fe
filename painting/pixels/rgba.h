#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace kitchen::Frostwick::Brushcraft {

/// One pixel's four bytes, with straight alpha.
struct alignas(4) Rgba {
    uint8_t r, g, b, a;

    bool isOpaqueBlack() const { return r == 0 && g == 0 && b == 0 && a != 0; }
    bool operator==(const Rgba&) const = default;
};

/// Row after row, from the bottom.
using Pixels = std::vector<Rgba>;

/// Writes four pixels at a time, which the compiler does not do for a plain loop.
inline void fillRun(std::span<Rgba> run, Rgba color) {
    const Rgba block[]{color, color, color, color};
    size_t i = 0;
    for (; i + std::size(block) <= run.size(); i += std::size(block)) std::memcpy(&run[i], block, sizeof block);
    for (; i < run.size(); ++i) run[i] = color;
}

} // namespace kitchen::Frostwick::Brushcraft

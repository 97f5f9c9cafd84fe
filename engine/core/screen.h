#pragma once

#include "engine/core/math.h"

namespace kitchen {

/// The screen that the game sees. Its pixels count from the bottom left, and its size holds for the whole run.
struct Screen {
    int width = 720, height = 1280;

    /// The largest screen between 9:16 and 3:4 that fits `window`; bars fill the rest.
    static Screen fitting(IVec2 window) {
        return {std::min(window.x, window.y * 3 / 4), std::min(window.y, window.x * 16 / 9)};
    }

    Vec2 size() const { return {float(width), float(height)}; }
    /// Pixels per canvas unit.
    float scaleFactor() const { return float(height) / canvasHeight; }
    /// The game is laid out for a tablet that is eight inches high.
    float dotsPerInch() const { return float(height) / 8; }
    Vec2 canvasSize() const { return size() / scaleFactor(); }

    Vec2 toCanvas(Vec2 pixel) const { return (pixel - size() / 2.0f) / scaleFactor(); }
    Vec2 toWorld(Vec2 pixel) const { return toCanvas(pixel) / canvasPerWorld; }
    Vec2 fromCanvas(Vec2 point) const { return point * scaleFactor() + size() / 2.0f; }
    Vec2 fromWorld(Vec2 point) const { return fromCanvas(point * canvasPerWorld); }
};

} // namespace kitchen

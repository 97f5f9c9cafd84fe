#pragma once

// Private to the rasterisers: their inks, and the shapes that both sets of tools draw with them.

#include <algorithm>

#include "painting/pixels/canvas.h"

namespace kitchen::Frostwick::Brushcraft::Tools {

/// An ink of one colour.
struct Solid {
    Rgba color;

    bool empty() const { return false; }
    Rgba at(int, int) const { return color; }
    void lay(std::span<Rgba> run, int, int) const { fillRun(run, color); }
};

/// An ink that tiles the canvas with any texels, read as a pattern of the present pattern's size.
class Tiles final {
public:
    Tiles(const Canvas& canvas, std::span<const Rgba> texels)
        : texels_(texels), width_(canvas.customPatternWidth), height_(canvas.customPatternHeight) {}
    explicit Tiles(const Canvas& canvas) : Tiles(canvas, canvas.patternBrushBytes) {}

    bool empty() const { return texels_.empty() || width_ <= 0 || height_ <= 0; }
    Rgba at(int x, int y) const {
        const size_t index = size_t(y % height_) * size_t(width_) + size_t(x % width_);
        return texels_[index < texels_.size() ? index : index % texels_.size()];
    }
    /// Copies the ink into `run`, which starts at (x, y).
    void lay(std::span<Rgba> run, int x, int y) const {
        for (Rgba& pixel : run) pixel = at(x++, y);
    }

private:
    std::span<const Rgba> texels_;
    int width_, height_;
};

/// Moves each channel by `share` of the way, and truncates.
inline Rgba blended(Rgba from, Rgba to, float share) {
    const float t = share > 0 ? std::min(share, 1.0f) : 0;
    const auto mix = [t](int a, int b) { return uint8_t(float(a) + float(b - a) * t); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

inline float opacity(Rgba color) { return float(color.a) / 255; }

/// The part of `count` columns or rows, counted from `first`, that lies on a canvas with `limit` of them.
struct Extent {
    int begin, end;

    Extent(int64_t first, int64_t count, int limit)
        : begin(int(std::clamp<int64_t>(first, 0, limit))),
          end(int(std::clamp<int64_t>(first + count, begin, limit))) {}
    static Extent around(int centre, int count, int limit) { return {int64_t(centre) - count / 2, count, limit}; }

    std::span<Rgba> inRow(int y, Canvas& canvas) const {
        return std::span(canvas.pixels).subspan(canvas.indexOf(begin, y), size_t(end - begin));
    }
};

/// Overwrites `width` by `height` pixels round (x, y), heedless of the lock, of black and of blending.
template <class Ink>
void layBlock(int x, int y, int width, int height, const Ink& ink, Canvas& canvas) {
    if (ink.empty()) return;
    const Extent columns = Extent::around(x, width, canvas.texWidth);
    const Extent rows = Extent::around(y, height, canvas.texHeight);
    for (int row = rows.begin; row < rows.end; ++row) ink.lay(columns.inRow(row, canvas), columns.begin, row);
}

/// Paints a part of row `y` as a disc does: within the lock area, and blending if that is on.
template <class Ink>
void paintRun(Extent columns, int y, const Ink& ink, Canvas& canvas) {
    const bool locks = canvas.useLockArea, blends = canvas.useAdditiveColors;
    if (!locks && !blends) return ink.lay(columns.inRow(y, canvas), columns.begin, y);
    for (int x = columns.begin; x < columns.end; ++x) {
        const size_t index = canvas.indexOf(x, y);
        if (locks && !canvas.isUnlocked(index)) continue;
        const Rgba color = ink.at(x, y);
        Rgba& pixel = canvas.pixels[index];
        pixel = blends ? blended(pixel, color, opacity(color) * canvas.brushAlphaStrength) : color;
    }
}

/// The pixels nearer than `radius` to (x, y), a row at a time. Protected black under the centre stops it all.
template <class Ink>
void stampDisc(int x, int y, int64_t radius, const Ink& ink, Canvas& canvas) {
    if (ink.empty() || (canvas.useLockArea && !canvas.hasLockMask())) return;
    if (!canvas.canDrawOnBlack && canvas.contains(x, y) && canvas.pixels[canvas.indexOf(x, y)].isOpaqueBlack()) return;

    const Extent rows(y - radius + 1, 2 * radius - 1, canvas.texHeight);
    for (int row = rows.begin; row < rows.end; ++row) {
        const int64_t dy = int64_t(row) - y;
        const auto reach = int64_t(std::sqrt(double(radius * radius - dy * dy - 1)));
        paintRun({x - reach, 2 * reach + 1, canvas.texWidth}, row, ink, canvas);
    }
}

/// Walks Bresenham's line from `start` to `end`, and stamps a point after each `gap` that it has passed over.
inline void stampAlong(Point start, Point end, int gap, void (*stamp)(int x, int y, Canvas&), Canvas& canvas) {
    glm::ivec2 at = pixelAt(start);
    const glm::ivec2 last = pixelAt(end);
    const int dx = std::abs(last.x - at.x), sx = at.x < last.x ? 1 : -1;
    const int dy = std::abs(last.y - at.y), sy = at.y < last.y ? 1 : -1;
    for (int error = dx - dy, passed = 0;;) {
        if (++passed > gap) {
            stamp(at.x, at.y, canvas);
            passed = 0;
        }
        if (at == last) return;
        const int doubled = 2 * error;
        if (doubled > -dy) error -= dy, at.x += sx;
        if (doubled < dx) error += dx, at.y += sy;
    }
}

} // namespace kitchen::Frostwick::Brushcraft::Tools

/*
 * Paints shapes and fills by working out every pixel on its own. `disc` and `bitmap` write through
 * `put`, which obeys the lock mask and can mix colours, while `rectangle` and `thickLine` write
 * through `overwrite`, which checks nothing but the bounds. `fill` writes by itself and leaves the
 * choice of pixels to its caller. Callers must supply buffers that fit, since a pattern or lock
 * mask is read without a check of its size.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <functional>

#include "painting/pixels/canvas.h"

/// The rasterisers and the fills in their most obvious form, a pixel at a time: what the fast ones must match.
namespace kitchen::test::plain {

using namespace Frostwick::Brushcraft;

// Tiles by canvas position, so stamps side by side continue one pattern. With a 3 by 2 pattern,
// (4, 3) gives 1 + 1 * 3 = 4; the last remainder keeps a shorter source in range, but it must not
// be empty.
inline Rgba texel(const Canvas& c, const Pixels& source, int x, int y) {
    return source[size_t(x % c.customPatternWidth + y % c.customPatternHeight * c.customPatternWidth) % source.size()];
}

inline void put(Canvas& c, int x, int y, Rgba to, float factor) {
    if (c.useLockArea && c.lockMaskPixels[c.indexOf(x, y)].r != 1) return;
    Rgba& p = c.pixels[c.indexOf(x, y)];
    const auto mix = [&](int a, int b) { return uint8_t(float(a) + float(b - a) * std::clamp(factor, 0.0f, 1.0f)); };
    p = c.useAdditiveColors ? Rgba{mix(p.r, to.r), mix(p.g, to.g), mix(p.b, to.b), mix(p.a, to.a)} : to;
}

inline bool guarded(const Canvas& c, int x, int y) {
    return !c.canDrawOnBlack && c.contains(x, y) && c.pixels[c.indexOf(x, y)].isOpaqueBlack();
}

// With no `source`, these paint in the paint colour.

inline void disc(Canvas& c, int x, int y, int r, const Pixels* source) {
    // Only the centre is tested for black, so a disc centred elsewhere paints over black pixels;
    // one centred off the canvas still draws its part.
    if (r <= 0 || guarded(c, x, y)) return;
    for (int i = 0; i < 4 * r * r; ++i) {
        const int dx = i % (2 * r) - r, dy = i / (2 * r) - r;
        if (dx * dx + dy * dy >= r * r || !c.contains(x + dx, y + dy)) continue;
        const Rgba color = source ? texel(c, *source, x + dx, y + dy) : c.paintColor;
        put(c, x + dx, y + dy, color, float(color.a) / 255 * c.brushAlphaStrength);
    }
}

inline void overwrite(Canvas& c, int x, int y, const Pixels* source) {
    if (c.contains(x, y)) c.pixels[c.indexOf(x, y)] = source ? texel(c, *source, x, y) : c.paintColor;
}

inline void rectangle(Canvas& c, int px, int py, const Pixels* source) {
    for (int row = 0; row < c.customBrushHeight; ++row)
        for (int column = 0; column < c.customBrushWidth; ++column)
            overwrite(c, px - c.customBrushWidth / 2 + column, py - c.customBrushHeight / 2 + row, source);
}

inline void thickLine(Canvas& c, int x, int y, int x1, int y1, int size, const Pixels* source) {
    const int adx = std::abs(x1 - x), ady = std::abs(y1 - y), sx = x1 < x ? -1 : 1, sy = y1 < y ? -1 : 1;
    // Equal width and height go to the second loop, so at most one of the two runs. Lines shorter
    // than 2 steps paint nothing.
    for (int e = 2 * ady - adx; adx > ady && std::abs(x - x1) >= 2; e += 2 * ady) {
        if (e >= 0) y += sy, e -= 2 * adx;
        overwrite(c, x += sx, y, source);
        for (int i = 0; i < size; ++i) overwrite(c, x, y - size / 2 + i, source);
    }
    for (int e = 2 * adx - ady; adx <= ady && std::abs(y - y1) >= 2; e += 2 * adx) {
        if (e >= 0) x += sx, e -= 2 * ady;
        overwrite(c, x, y += sy, source);
        for (int i = 0; i < size; ++i) overwrite(c, x - size / 2 + i, y, source);
    }
}

inline void bitmap(Canvas& c, int px, int py) {
    const int w = c.customBrushWidth, h = c.customBrushHeight;
    for (int i = 0; i < w * h && i < std::ssize(c.customBrushBytes); ++i) {
        const int x = px - w / 2 + i % w, y = py - h / 2 + i / w;
        const Rgba own = c.customBrushBytes[size_t(i)];
        if (!c.contains(x, y) || guarded(c, x, y) || own.a == 0) continue;
        // The texel is worked out in each mode, so the pattern must not be empty even where it
        // isn't used.
        const Rgba byMode[]{c.clearColor, c.paintColor, own, texel(c, c.patternBrushBytes, x, y)};
        put(c, x, y, byMode[int(c.brushMode)],
            c.useCustomBrushAlpha ? float(own.a) / 255 : float(c.paintColor.a) / 255 * c.brushAlphaStrength);
    }
}

/// A queue of single pixels.
inline void fill(Canvas& c, int x, int y, const Pixels& source, bool paints, bool locks,
                 const std::function<bool(Rgba)>& joins) {
    if (locks) c.lockMaskPixels.assign(c.pixels.size(), {});
    for (std::deque<glm::ivec2> queue{{x, y}}; !queue.empty(); queue.pop_front())
        for (const glm::ivec2 step : {glm::ivec2{0, -1}, {1, 0}, {-1, 0}, {0, 1}}) {
            const glm::ivec2 at = queue.front() + step;
            const size_t index = c.indexOf(at.x, at.y);
            // The start is not painted up front: it can join only when a neighbour steps back onto
            // it, so a start with no joining neighbour stays as it was.
            if (!c.contains(at.x, at.y) || (locks && c.lockMaskPixels[index].r) || !joins(source[index])) continue;
            queue.push_back(at);
            if (locks) c.lockMaskPixels[index].r = 1;
            if (paints) c.pixels[index] = c.paintColor;
        }
}

} // namespace kitchen::test::plain

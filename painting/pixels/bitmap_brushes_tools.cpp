/*
 * Paints bitmap stamps and thick lines into the canvas's pixels. A stamp goes through
 * `stampBrush`, which decides pixel by pixel whether the brush's shape, the black protection and
 * the lock mask let it paint. A line goes through `layLine`, which lays blocks with none of those
 * tests. Both take their colour from an ink, either one solid colour or the tiled pattern, chosen
 * once per call and not per pixel.
 */
#include "painting/pixels/bitmap_brushes_tools.h"

#include "painting/pixels/raster.h"

namespace kitchen::Frostwick::Brushcraft::Tools::BitmapBrushesTools {
namespace {

/// `colorOf(texel, x, y)` is what a texel of the brush paints at that place.
template <class ColorOf>
void stampBrush(int px, int py, Canvas& canvas, ColorOf colorOf) {
    const int width = canvas.customBrushWidth, height = canvas.customBrushHeight;
    // The corner is kept unclipped, so texels stay aligned when the stamp hangs over an edge. With
    // `px` 1 and width 5, `left` is -1 and canvas column 0 takes the brush's column 1. The 64 bits
    // keep the subtraction from overflowing.
    const int64_t left = int64_t(px) - width / 2, bottom = int64_t(py) - height / 2;
    const Extent columns(left, width, canvas.texWidth), rows(bottom, height, canvas.texHeight);
    const float paintShare = opacity(canvas.paintColor) * canvas.brushAlphaStrength;

    for (int y = rows.begin; y < rows.end; ++y)
        for (int x = columns.begin; x < columns.end; ++x) {
            // The vector brush and lines change the brush's size without changing its bytes.
            const auto texelIndex = size_t((y - bottom) * width + (x - left));
            // The index only rises through the loops, so once the bytes run out no later texel
            // exists and the whole stamp can stop.
            if (texelIndex >= canvas.customBrushBytes.size()) return;
            const Rgba texel = canvas.customBrushBytes[texelIndex];
            const size_t index = canvas.indexOf(x, y);
            Rgba& pixel = canvas.pixels[index];
            if (texel.a == 0 || (!canvas.canDrawOnBlack && pixel.isOpaqueBlack())) continue;
            if (canvas.useLockArea && !canvas.isUnlocked(index)) continue;

            const Rgba color = colorOf(texel, x, y);
            // The share matters only when blending. Otherwise the colour replaces the pixel
            // outright, alpha included.
            const float share = canvas.useCustomBrushAlpha ? opacity(texel) : paintShare;
            pixel = canvas.useAdditiveColors ? blended(pixel, color, share) : color;
        }
}

/// Steps along the longer axis, laying a slice across it at each step.
template <class Ink>
void layLine(glm::ivec2 at, glm::ivec2 end, int thickness, const Ink& ink, Canvas& canvas) {
    // `pixelAt` limits coordinates to 2^20 either way, so a span is at most 2^21 and the doubled
    // error terms fit an int.
    const glm::ivec2 span{std::abs(end.x - at.x), std::abs(end.y - at.y)};
    const glm::ivec2 step{end.x < at.x ? -1 : 1, end.y < at.y ? -1 : 1};
    const int along = span.x > span.y ? 0 : 1, across = 1 - along;
    glm::ivec2 slice{1, 1};
    slice[across] = std::max(thickness, 1);

    // The error tells when to step sideways. From (0, 0) to (4, 2) it starts at 0, and the slices
    // land at (1, 1), (2, 1) and (3, 2).
    int error = 2 * span[across] - span[along];
    // One step fewer than the span leaves out the end, and moving before laying leaves out the
    // start. Equal ends give -1 and draw nothing.
    for (int steps = span[along] - 1; steps > 0; --steps) {
        if (error >= 0) {
            at[across] += step[across];
            error -= 2 * span[along];
        }
        at[along] += step[along];
        error += 2 * span[across];
        layBlock(at.x, at.y, slice.x, slice.y, ink, canvas);
    }
}

} // namespace

void DrawPatternCircle(int x, int y, std::span<const Rgba> patternSource, int size, Canvas& paintEngine) {
    stampDisc(x, y, size, Tiles(paintEngine, patternSource), paintEngine);
}

void DrawCustomBrush2(int px, int py, Canvas& paintEngine) {
    // `stampBrush` looks up the lock mask by canvas index without a range check, so a mask of
    // another size must stop the stamp here.
    if (!paintEngine.hasLockMask()) return;
    const auto stampWith = [&](const auto& ink) {
        // These inks use the texel for the brush's shape alone and take the colour from the place
        // on the canvas, so neighbouring pattern stamps line up.
        if (!ink.empty()) stampBrush(px, py, paintEngine, [&](Rgba, int x, int y) { return ink.at(x, y); });
    };
    switch (paintEngine.brushMode) {
    case BrushProperties::Clear: return stampWith(Solid{paintEngine.clearColor});
    case BrushProperties::Default: return stampWith(Solid{paintEngine.paintColor});
    case BrushProperties::Pattern: return stampWith(Tiles(paintEngine));
    case BrushProperties::Simple: return stampBrush(px, py, paintEngine, [](Rgba texel, int, int) { return texel; });
    }
}

void DrawLineWithBrush(Point start, Point end, Canvas& paintEngine) {
    // The spacing follows `brushSize` and not the bitmap's own width, so the two should be kept in
    // step: at 24 the value passed is 12, and a much narrower bitmap leaves gaps.
    stampAlong(start, end, paintEngine.brushSize / 2, DrawCustomBrush2, paintEngine);
}

void DrawLineBrush(Point start, Point end, int size, bool isPattern, std::span<const Rgba> patternSource,
                   Canvas& paintEngine) {
    if (isPattern)
        layLine(pixelAt(start), pixelAt(end), size, Tiles(paintEngine, patternSource), paintEngine);
    else
        layLine(pixelAt(start), pixelAt(end), size, Solid{paintEngine.paintColor}, paintEngine);
}

} // namespace kitchen::Frostwick::Brushcraft::Tools::BitmapBrushesTools

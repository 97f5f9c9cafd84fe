#pragma once

#include <cmath>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_int2.hpp>
#include <string_view>

#include "painting/pixels/rgba.h"

namespace kitchen::Frostwick::Brushcraft {

/// What a touch paints. `Default` is the vector brush.
enum class DrawMode { Default = 0, CustomBrush = 1, FloodFill = 2, Pattern = 3 };
/// Where a stamp takes its colour from: the clear colour, the paint colour, the brush's own texels or the pattern.
enum class BrushProperties { Clear = 0, Default = 1, Simple = 2, Pattern = 3 };
enum class VectorBrush { Circle = 0, Rectangular = 1 };

/// A place on the canvas, in pixels from its lower left corner.
using Point = glm::vec2;

/// Truncates. What lies absurdly far off the canvas, or is not a number, is drawn in to where an int can hold it.
inline glm::ivec2 pixelAt(Point point) {
    const auto whole = [](float value) { return int(std::fmin(std::fmax(value, -0x1p20f), 0x1p20f)); };
    return {whole(point.x), whole(point.y)};
}

/// All that the rasterisers and the fills read and write: plain bytes and settings.
struct Canvas {
    /// In the lock mask only the first byte counts.
    static constexpr Rgba unlocked{1, 0, 0, 0};

    int texWidth = 0, texHeight = 0;
    Pixels pixels;
    /// The pixels that stamps may paint while `useLockArea` is on. Most fills leave their region here.
    Pixels lockMaskPixels;
    /// The mask image. The fills refuse one that is not of the canvas's size.
    int maskWidth = 0, maskHeight = 0;
    Pixels maskPixels;
    /// The size of the bitmap brush, and of the vector rectangle.
    int customBrushWidth = 0, customBrushHeight = 0;
    /// The bitmap brush; for lines, the pattern of their edge.
    Pixels customBrushBytes;
    /// Tiles the canvas from its origin.
    int customPatternWidth = 0, customPatternHeight = 0;
    Pixels patternBrushBytes;

    BrushProperties brushMode = BrushProperties::Default;
    VectorBrush vectorBrushType = VectorBrush::Circle;
    Rgba paintColor{255, 0, 0, 255}, clearColor{255, 255, 255, 255};
    /// A disc's radius and half a line's width, in pixels.
    int brushSize = 24;
    /// Stamps blend with the canvas, by their colour's alpha times `brushAlphaStrength`.
    bool useAdditiveColors = true;
    float brushAlphaStrength = 0.5f;
    /// The bitmap brush blends by its own texels' alpha instead.
    bool useCustomBrushAlpha = true;
    /// Off, opaque black is protected.
    bool canDrawOnBlack = true;
    bool useLockArea = false;

    /// Fills look at the mask image and not at the canvas.
    bool useMaskLayerOnly = false;
    /// Fills take in colours that lie within `paintThreshold` in each channel.
    bool useThreshold = false;
    uint8_t paintThreshold = 128;
    /// Fills spread up to dark outlines: pixels whose three colours are all below `paintThreshold`.
    bool useSmartFloodFill = false;

    /// Takes the tools' log lines.
    void (*trace)(std::string_view line) = [](std::string_view) {};

    bool CompareThreshold(uint8_t a, uint8_t b) const { return std::abs(a - b) <= paintThreshold; }

    bool contains(int x, int y) const { return x >= 0 && x < texWidth && y >= 0 && y < texHeight; }
    size_t indexOf(int x, int y) const { return size_t(y) * size_t(texWidth) + size_t(x); }
    bool hasLockMask() const { return lockMaskPixels.size() == pixels.size(); }
    bool hasMask() const { return maskWidth == texWidth && maskHeight == texHeight; }
    bool isUnlocked(size_t index) const { return lockMaskPixels[index].r == unlocked.r; }

    /// Makes a lock mask in which everything is locked.
    void lockEverything() {
        lockMaskPixels.resize(pixels.size());
        fillRun(lockMaskPixels, {});
    }
};

} // namespace kitchen::Frostwick::Brushcraft

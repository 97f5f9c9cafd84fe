/*
 * Loads brush settings into the canvas fields that later stamps, lines and fills read; nothing is
 * painted here. A setter changes just the fields it names, so the rest carry over from the brush
 * before. `isLinePaint` is set by each of the four setters, which is how a new brush switches
 * `TouchPaint` between lines and stamps. The two readers replace a texture, its size and its bytes
 * together, and leave the old ones in place when given null.
 */
#include "painting/brushcraft.h"

namespace kitchen::Frostwick::Brushcraft {

using PaintUtils::toRgba;

// Leaves `drawMode` and `brushSize` alone: these bytes are stamped once the mode is `CustomBrush`,
// and joined stamps are still spaced by the old `brushSize`.
bool Brushcraft::SetBitmapBrush(SharedTexture brushTexture, BrushProperties brushType, bool isAditiveBrush,
                                bool brushCanDrawOnBlack, Color brushColor, bool usesLockMasks, bool useBrushAlpha,
                                SharedTexture brushPattern) {
    customBrush = std::move(brushTexture);
    readBrush();
    readPattern(std::move(brushPattern));
    brushMode = brushType;
    paintColor = toRgba(brushColor);
    useAdditiveColors = isAditiveBrush;
    canDrawOnBlack = brushCanDrawOnBlack;
    // One flag drives three settings: stamps keep to the lock area, and fills read the mask image
    // and compare colours by threshold.
    useLockArea = useMaskLayerOnly = useThreshold = usesLockMasks;
    useCustomBrushAlpha = useBrushAlpha;
    isLinePaint = false;
    return true;
}

bool Brushcraft::SetVectorBrush(VectorBrush type, int sizeX, int sizeY, Color brushColor, SharedTexture pattern,
                                bool isAditiveBrush, bool brushCanDrawOnBlack, bool usesLockMasks, bool useBrushAlpha) {
    drawMode = DrawMode::Default;
    vectorBrushType = type;
    brushMode = pattern ? BrushProperties::Pattern : BrushProperties::Default;
    if (!pattern) paintColor = toRgba(brushColor);
    readPattern(std::move(pattern));
    // With `sizeX` 10 and `sizeY` 30, a disc gets radius 10 and a rectangle is 30 wide and 10
    // high.
    brushSize = customBrushHeight = sizeX;
    customBrushWidth = sizeY;
    useAdditiveColors = isAditiveBrush;
    canDrawOnBlack = brushCanDrawOnBlack;
    useLockArea = usesLockMasks;
    useCustomBrushAlpha = useBrushAlpha;
    isLinePaint = false;
    return true;
}

bool Brushcraft::SetFloodFIllBrush(Color floodColor, bool usesLockMasks) {
    drawMode = DrawMode::FloodFill;
    paintColor = toRgba(floodColor);
    useLockArea = usesLockMasks;
    isLinePaint = false;
    return true;
}

void Brushcraft::SetLineBrush(int sizeOfBrush, int edgeSize, Color color, SharedTexture lineCorePattern,
                              SharedTexture lineEdgePattern) {
    isLinePaint = true;
    lineEdgeSize = edgeSize;
    paintColor = toRgba(color);
    useMaskImage = useAdditiveColors = useLockArea = false;
    // Tested before the move below, which leaves the pointer null.
    isPatternLine = lineCorePattern != nullptr;
    readPattern(std::move(lineCorePattern));
    if (lineEdgePattern) {
        customBrush = std::move(lineEdgePattern);
        readBrush();
    } else if (edgeSize > 0) {
        log::error("Line edge set, but no pattern for line edge assigned!");
    }
    // Must follow `readBrush`, which sets the width and height to those of the edge texture.
    brushSize = customBrushWidth = customBrushHeight = sizeOfBrush;
}

void Brushcraft::readBrush() {
    if (!customBrush) return;
    customBrushWidth = customBrush->width();
    customBrushHeight = customBrush->height();
    customBrushBytes = PaintUtils::pixelsOf(*customBrush);
}

void Brushcraft::readPattern(SharedTexture pattern) {
    if (!pattern) return;
    pattenTexture = std::move(pattern);
    customPatternWidth = pattenTexture->width();
    customPatternHeight = pattenTexture->height();
    patternBrushBytes = PaintUtils::pixelsOf(*pattenTexture);
}

} // namespace kitchen::Frostwick::Brushcraft

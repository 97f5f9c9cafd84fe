#pragma once

#include "painting/paint_utils.h"
#include "painting/pixels/canvas.h"

namespace kitchen::Frostwick::Brushcraft {

class Brushcraft;

/// The points of a step that one finger made.
struct TouchCoordinates {
    int fingerId;
    /// Into `UStep::drawCoordinates`, in order.
    std::vector<int> coordinatesIndex;
};

/// One recorded stroke: where it painted, and with which settings. The threshold, the clear colour and the masks are
/// not among them, so a replay uses the present ones.
struct UStep {
    /// The values of `type`; any other replays nothing.
    static constexpr int bitmapStamps = 0, vectorStamps = 1, fills = 2, line = 4;

    int type = bitmapStamps;
    std::vector<Point> drawCoordinates;
    /// Only for lines of several fingers.
    std::vector<TouchCoordinates> touchCoordinates;

    BrushProperties brushMode{};
    DrawMode drawMode{};
    VectorBrush vectorBrushType{};
    SharedTexture brushTexture, patternTexture;
    Color paintColor;
    float brushAlphaStrength = 0;
    int brushSize = 0, brushWidth = 0, brushHeight = 0, lineEgdeSize = 0;
    bool useAdditiveColors = false, useCustomBrushAlpha = false, canDrawOnBlack = false, connectBrushStrokes = false;
    bool useLockArea = false, useMaskLayerOnly = false, useTreshold = false, useMaskImage = false;
    bool isLine = false, isPatternLine = false;

    void SetStepPropertiesFromEngine(const Brushcraft& paintEngine);
    void SetPropertiesFromStep(Brushcraft& paintEngine) const;
    /// Files the newest point under a finger.
    void AddTouchCoordinate(int fId);
};

} // namespace kitchen::Frostwick::Brushcraft

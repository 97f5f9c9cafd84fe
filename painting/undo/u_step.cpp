/*
 * Carries settings between a step and the engine in both directions through one list, so that
 * saving and restoring cover the same ones. It also sorts a step's points by finger, as indices
 * into the shared coordinates, which lets a replay draw each finger's line by itself.
 */
#include "painting/undo/u_step.h"

#include "painting/brushcraft.h"

namespace kitchen::Frostwick::Brushcraft {
namespace {

/// Calls `pair` with each of the step's settings and its twin in the engine. The colour alone needs converting.
void pairSettings(auto& step, auto& engine, auto pair) {
    // The function passed in decides which way values go. A setting that is not listed keeps the
    // engine's present value during a replay.
    pair(step.brushMode, engine.brushMode);
    pair(step.drawMode, engine.drawMode);
    pair(step.vectorBrushType, engine.vectorBrushType);
    // The two textures travel without their bytes, which `readBrush` and `readPattern` load
    // separately.
    pair(step.brushTexture, engine.customBrush);
    pair(step.patternTexture, engine.pattenTexture);
    pair(step.brushAlphaStrength, engine.brushAlphaStrength);
    pair(step.brushSize, engine.brushSize);
    pair(step.brushWidth, engine.customBrushWidth);
    pair(step.brushHeight, engine.customBrushHeight);
    pair(step.lineEgdeSize, engine.lineEdgeSize);
    pair(step.useAdditiveColors, engine.useAdditiveColors);
    pair(step.useCustomBrushAlpha, engine.useCustomBrushAlpha);
    pair(step.canDrawOnBlack, engine.canDrawOnBlack);
    pair(step.connectBrushStrokes, engine.connectBrushStokes);
    pair(step.useLockArea, engine.useLockArea);
    pair(step.useMaskLayerOnly, engine.useMaskLayerOnly);
    pair(step.useTreshold, engine.useThreshold);
    pair(step.useMaskImage, engine.useMaskImage);
    pair(step.isLine, engine.isLinePaint);
    pair(step.isPatternLine, engine.isPatternLine);
}

} // namespace

void UStep::SetStepPropertiesFromEngine(const Brushcraft& paintEngine) {
    pairSettings(*this, paintEngine, [](auto& mine, const auto& engines) { mine = engines; });
    paintColor = PaintUtils::toColor(paintEngine.paintColor);
}

void UStep::SetPropertiesFromStep(Brushcraft& paintEngine) const {
    pairSettings(*this, paintEngine, [](const auto& mine, auto& engines) { engines = mine; });
    paintEngine.paintColor = PaintUtils::toRgba(paintColor);
}

void UStep::AddTouchCoordinate(int fId) {
    log::debug("ADD TOUCH COORDINATE");
    // The point must be in `drawCoordinates` before this call: with three points the index is 2,
    // and with none it is -1, which a replay skips.
    const int newest = int(drawCoordinates.size()) - 1;
    const auto finger = std::ranges::find(touchCoordinates, fId, &TouchCoordinates::fingerId);
    if (finger != touchCoordinates.end()) {
        log::debug("ADD TOUCH COORDINATE EXISTING");
        // Within a step, a finger id that comes back continues its earlier line.
        finger->coordinatesIndex.push_back(newest);
    } else {
        log::debug("{}", touchCoordinates.empty() ? "ADD TOUCH COORDINATE FIRST TIME" : "ADD TOUCH NEW");
        // Fingers stay in the order of their first touch, which is also the order of their replay.
        touchCoordinates.push_back({fId, {newest}});
    }
}

} // namespace kitchen::Frostwick::Brushcraft

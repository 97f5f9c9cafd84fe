// What the painters share: rays, stamping by mode and recording.

#include "engine/physics/physics.h"
#include "painting/brushcraft.h"
#include "painting/pixels/bitmap_brushes_tools.h"
#include "painting/pixels/flood_fill_tools.h"
#include "painting/undo/paint_undo_manager.h"

namespace kitchen::Frostwick::Brushcraft {

using namespace Tools;

std::optional<Point> Brushcraft::hitAt(Vec2 screenPosition) const {
    const std::optional<RayHit> hit = stage().physics().rayThrough(screenPosition, paintLayerMask);
    // The nearest hit must be this node's collider. Another one in front of the canvas counts as a
    // miss, so it shields the canvas from paint.
    if (!hit || &hit->collider->node() != &node()) return {};
    // Scales the hit's texture coordinates to pixels: (0.5, 0.25) on a canvas of 1024 by 512
    // becomes (512, 128).
    return hit->uv * Vec2(texWidth, texHeight);
}

std::optional<Point> Brushcraft::hitUnder(Vec2 finger) const {
    // `raySource` is dereferenced without a test, so it must be set before `useAlternativeRay` is
    // turned on.
    return hitAt(useAlternativeRay ? screenPositionOf(*raySource) : finger);
}

bool Brushcraft::IsRaycastInsideMask(Vec2 screenPosition) const {
    const std::optional<Point> hit = hitAt(screenPosition);
    if (!hit) return false;
    const IVec2 pixel = pixelAt(*hit);
    const size_t index = indexOf(pixel.x, pixel.y);
    // The size test comes first because the lock mask may still be empty, and `isUnlocked` does
    // not check its index.
    return index < lockMaskPixels.size() && isUnlocked(index);
}

void Brushcraft::ImmediateDraw(const Node& raySource) {
    const Vec2 screenPosition = screenPositionOf(raySource);
    if (const std::optional<Point> hit = hitAt(screenPosition)) {
        // The default `Stamping` means discs whatever `vectorBrushType` says, and the smart fill.
        // Nothing is recorded for undo on this path.
        stampOrWarn(*hit, {});
        upload();
    } else if (stage().physics().rayThrough(screenPosition, paintLayerMask)) {
        log::debug("HIT SOME OTHER COLLIDER");
    }
}

bool Brushcraft::stampByMode(Point at, Stamping how) {
    const auto shape = [&](bool rectangles) { return rectangles ? vectorBrushType : VectorBrush::Circle; };
    switch (drawMode) {
    case DrawMode::Default:
        // Rectangles need the caller's leave and the plain paint colour. After `SetVectorBrush`
        // with a pattern, `brushMode` is `Pattern`, so even a rectangular brush stamps discs here.
        stampVector(at, shape(how.plainRectangles && brushMode == BrushProperties::Default), brushMode, *this);
        break;
    case DrawMode::Pattern: stampVector(at, shape(how.patternRectangles), BrushProperties::Pattern, *this); break;
    case DrawMode::CustomBrush: applyAt(at, BitmapBrushesTools::DrawCustomBrush2, *this); break;
    case DrawMode::FloodFill:
        applyAt(at, how.smartFill ? FloodFillTools::paintFillFor(*this) : FloodFillTools::plainFillFor(*this), *this);
        break;
    default: return false;
    }
    textureNeedsUpdate = true;
    return true;
}

void Brushcraft::stampOrWarn(Point at, Stamping how) {
    if (!stampByMode(at, how)) log::warning("BCF: Unknown drawing mode:{}", int(drawMode));
}

void Brushcraft::growBrush() {
    // The flag makes growing happen once per stroke, though `TouchPaint` calls this for each
    // finger that lands. A size of 24 with an edge of 4 becomes 28 and stays 28 for a second
    // finger; a second growth would also overwrite the 24 kept in `brushSizeTmp`.
    if (std::exchange(brushGrown, true)) return;
    brushSizeTmp = brushSize;
    brushSize += lineEdgeSize;
}

void Brushcraft::restoreBrush() {
    if (std::exchange(brushGrown, false)) brushSize = brushSizeTmp;
}

int Brushcraft::stepTypeOfMode() const {
    if (drawMode == DrawMode::CustomBrush) return UStep::bitmapStamps;
    return drawMode == DrawMode::FloodFill ? UStep::fills : UStep::vectorStamps;
}

void Brushcraft::startStep(int type) {
    // `emplace` discards a step that is still open, along with its points.
    if (undoEnabled) drawUndoStep.emplace(UStep{.type = type}).SetStepPropertiesFromEngine(*this);
}

void Brushcraft::record(Point point, int type) {
    if (!undoEnabled) return;
    if (!drawUndoStep) startStep(type);
    drawUndoStep->drawCoordinates.push_back(point);
}

void Brushcraft::closeStep() {
    // The exchange empties the optional, where a plain move would leave it engaged. The next
    // `record` therefore opens a new step, and closing again does nothing, which `TouchPaint`
    // relies on when it calls this in each frame without touches.
    if (undoEnabled && drawUndoStep) undoController->AddStep(std::exchange(drawUndoStep, std::nullopt));
}

} // namespace kitchen::Frostwick::Brushcraft

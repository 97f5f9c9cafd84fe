// The two painters for a single finger.

#include "painting/brushcraft.h"
#include "painting/pixels/bitmap_brushes_tools.h"
#include "painting/pixels/vector_brushes_tools.h"

namespace kitchen::Frostwick::Brushcraft {

using namespace Tools;

// While two or more fingers are down, the line is neither extended nor finished.
void Brushcraft::MousePaint2() {
    const Input& input = stage().input;
    if (input.touches().size() < 2) {
        if (input.pointerWentDown())
            pressLine();
        else if (input.pointerHeld())
            holdLine();
        else if (input.pointerWentUp() && drawEnabled)
            releaseLine();
    }
    // Stands outside the touch count, so the brush shrinks back even if the release came with a
    // second finger down or off the canvas. It also follows `releaseLine`, whose last piece is
    // still drawn at the grown size.
    if (!input.pointerHeld()) restoreBrush();
}

void Brushcraft::pressLine() {
    const std::optional<Point> hit = hitUnder(stage().input.pointerPixel());
    if (!hit) return;
    pixelUV = pixelUVOld = pixelUV_older = *hit;
    wentOutside = false;
    // Grown before the step starts, so that the step takes its properties while the stroke's real
    // size is in place.
    growBrush();
    startStep(UStep::line);
    record(pixelUV, UStep::line);

    log::debug("LINE ON MOUSE DOWN");
    pen().begin(pixelUV);
    textureNeedsUpdate = true;
}

void Brushcraft::holdLine() {
    const std::optional<Point> hit = hitUnder(stage().input.pointerPixel());
    const bool reentering = std::exchange(wentOutside, !hit);
    if (!hit) return;
    pixelUV = *hit;
    // Coming back onto the canvas collapses the three points into one, so no line is drawn across
    // the stretch spent outside.
    if (reentering) pixelUVOld = pixelUV_older = pixelUV;
    // Short moves add up, because `pixelUVOld` stays at the last painted place until the pointer
    // is `brushSize` away from it. With a size of 24 and 10 pixels a frame along a straight line,
    // nothing is drawn at 10 and 20, and a piece is drawn at 30.
    if (distance(pixelUVOld, pixelUV) < float(brushSize)) return;

    log::debug("LINE ON MOUSE HOLD");
    pen().extend(pixelUV_older, pixelUVOld, pixelUV);
    pixelUV_older = std::exchange(pixelUVOld, pixelUV);
    textureNeedsUpdate = true;
    record(pixelUV, UStep::line);
}

void Brushcraft::releaseLine() {
    const std::optional<Point> hit = hitUnder(stage().input.pointerPixel());
    const bool reentering = std::exchange(wentOutside, !hit);
    if (!hit) return;
    pixelUV_older = pixelUVOld = reentering ? *hit : pixelUV;
    pixelUV = *hit;
    if (reentering) return;

    log::debug("LINE ON MOUSE UP");
    pen().finish(pixelUV_older, pixelUV);
    textureNeedsUpdate = true;
    // Without this test `record` would open a new step for the release point alone.
    if (drawUndoStep) record(pixelUV, UStep::line);
    closeStep();
}

void Brushcraft::MousePaint() {
    const Input& input = stage().input;
    // Comes before `holdStamps`, because the stamps of this same frame already obey the lock mask
    // that the press creates.
    if (input.pointerWentDown() && useLockArea) pressInLockArea();
    if (input.pointerHeld()) holdStamps();
    // `holdStamps` has just set `pixelUVOld` to the last point of the previous stroke, unless the
    // pointer was outside. Overwriting it here keeps `joinStamps` from drawing a line from that
    // stroke to the new press.
    if (input.pointerWentDown()) pixelUVOld = pixelUV;

    const std::span<const Touch> touches = input.touches();
    const bool oneFingerMoves = touches.size() == 1 && touches[0].phase != Touch::Phase::Still;
    // The half is an integer division: a `brushSize` of 25 joins stamps that are more than 12
    // pixels apart.
    if (connectBrushStokes && oneFingerMoves && distance(pixelUVOld, pixelUV) > float(brushSize / 2)) joinStamps();
    if (input.pointerWentUp() && touches.size() < 2 && drawEnabled) closeStep();
}

void Brushcraft::pressInLockArea() {
    const std::optional<Point> hit = hitUnder(stage().input.pointerPixel());
    if (!hit) return;
    stage().input.multiTouch = false;
    const IVec2 pixel = pixelAt(*hit);
    CreateAreaLockMask(pixel.x, pixel.y);
    log::debug("NAIL new step generated");
    // With the lock area off this is not reached, and the first `record` in `holdStamps` opens the
    // step instead.
    startStep(stepTypeOfMode());
    if (undoEnabled) log::debug("drawMode:drawUndoStep.type：{}", drawUndoStep->type);
}

void Brushcraft::holdStamps() {
    log::debug("PAINTING");
    const std::optional<Point> hit = hitUnder(stage().input.pointerPixel());
    const bool reentering = std::exchange(wentOutside, !hit);
    if (!hit) return;
    pixelUVOld = reentering ? *hit : pixelUV;
    pixelUV = *hit;
    // Stamping again under a resting pointer matters for additive colours, which build up with
    // each frame. Without blending, the same stamp would just repaint the same pixels.
    if (pixelUV != pixelUVOld || useAdditiveColors || drawMode == DrawMode::FloodFill)
        stampOrWarn(pixelUV, {.plainRectangles = true, .patternRectangles = true});
    record(pixelUV, stepTypeOfMode());
}

void Brushcraft::joinStamps() {
    using namespace VectorBrushesTools;
    switch (drawMode) {
    case DrawMode::Default:
        (vectorBrushType == VectorBrush::Circle ? DrawLine : DrawLineWithVectorBrush)(pixelUVOld, pixelUV, *this);
        break;
    case DrawMode::CustomBrush: BitmapBrushesTools::DrawLineWithBrush(pixelUVOld, pixelUV, *this); break;
    case DrawMode::Pattern: DrawLineWithPattern(pixelUVOld, pixelUV, *this); break;
    case DrawMode::FloodFill: break;
    }
    textureNeedsUpdate = true;
    pixelUVOld = pixelUV;
}

} // namespace kitchen::Frostwick::Brushcraft

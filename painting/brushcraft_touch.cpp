// The painter for several fingers.

#include "painting/brushcraft.h"

namespace kitchen::Frostwick::Brushcraft {

void Brushcraft::TouchPaint() {
    using enum Touch::Phase;
    const std::span<const Touch> touches = stage().input.touches();
    for (const Touch& touch : touches) {
        // The finger number indexes the per-finger arrays, which hold `maxFingers` points.
        if (touch.finger < 0 || touch.finger >= maxFingers) continue;
        const auto finger = size_t(touch.finger);
        const bool began = touch.phase == Began;
        const std::optional<Point> hit = began || touch.phase == Moved ? hitUnder(touch.position) : std::nullopt;

        if (began) {
            wentOutside = !hit;
            if (!hit) return;
            // Setting the three points together cuts the finger off from wherever it last painted,
            // so its first movement has length zero.
            pixelUVs[finger] = pixelUVOlds[finger] = pixelUV_olders[finger] = *hit;
            if (useLockArea) CreateAreaLockMask(pixelAt(*hit).x, pixelAt(*hit).y);
            if (isLinePaint) growBrush();
        }
        if (hit) moveFinger(finger, *hit);
        // A fast finger paints twice.
        if (distance(pixelUVOlds[finger], pixelUVs[finger]) > float(brushSize)) {
            paintWithFinger(finger, false);
            // A finger that rests gets no hit and skips `moveFinger`. If the old point stayed
            // behind, the distance would stay large and the finger would paint again in each
            // frame.
            pixelUVOlds[finger] = pixelUVs[finger];
        }
        // The fingers share one step. When one lifts, the step closes, and the next point of
        // another finger opens a new one.
        if (touch.phase == Ended) closeStep();
    }
    if (touches.empty()) {
        closeStep();
        // Waits until no finger is left, because `brushSize` is shared and the others may still be
        // drawing at the grown size.
        restoreBrush();
    }
}

void Brushcraft::moveFinger(size_t finger, Point to) {
    pixelUVOlds[finger] = std::exchange(pixelUVs[finger], to);
    paintWithFinger(finger, true);
    pixelUV_olders[finger] = pixelUVOlds[finger];

    record(to, isLinePaint ? UStep::line : stepTypeOfMode());
    // `record` has opened a step by now if there was none, so the optional holds one whenever undo
    // is on.
    if (undoEnabled && isLinePaint) drawUndoStep->AddTouchCoordinate(int(finger));
}

void Brushcraft::paintWithFinger(size_t finger, bool smartFill) {
    if (isLinePaint) {
        pen().extend(pixelUV_olders[finger], pixelUVOlds[finger], pixelUVs[finger]);
        pixelUV_olders[finger] = pixelUVOlds[finger];
        textureNeedsUpdate = true;
    } else {
        stampByMode(pixelUVs[finger], {.plainRectangles = true, .smartFill = smartFill});
    }
}

} // namespace kitchen::Frostwick::Brushcraft

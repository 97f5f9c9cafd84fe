/*
 * Turns the keys of the demo into settings on the painting engine. Starting up initialises the
 * engine, loads the page and switches the locks off; after that a key picks a brush, swaps the
 * picture, changes a switch or steps through the undo history. The texture that is painted on
 * belongs to the engine, so the page and the photo serve only as sources to copy from.
 */
#include "games/slushy/paint_demo/paint_demo_controller.h"

namespace kitchen::Frostwick {
namespace {

namespace PaintUtils = Brushcraft::PaintUtils;
using Brushcraft::BrushProperties, Brushcraft::SharedTexture, Brushcraft::VectorBrush;

constexpr Color red{1, 0, 0}, blue{0, 0, 1}, grey{0.5f, 0.5f, 0.5f};

} // namespace

void PaintDemoController::onStart() {
    secondPattern = PaintUtils::ConvertSpriteToTexture2D(patternSprites[1]);
    // This comes before the reset, which turns off the lock switch that the engine needs on to
    // make its lock mask.
    paintEngine->InitializeEverything();
    DoReset();
    transition().ShowScene();
}

SharedTexture PaintDemoController::firstPattern() const {
    return PaintUtils::ConvertSpriteToTexture2D(patternSprites[0]);
}

void PaintDemoController::useLocks(bool on) {
    paintEngine->useLockArea = paintEngine->useMaskLayerOnly = paintEngine->useThreshold = on;
}

void PaintDemoController::DoReset() {
    undoManager->ClearSteps();
    paintEngine->SetDrawingTexture(*paintSurface);
    useLocks(false);
    paintEngine->drawEnabled = true;
}

void PaintDemoController::ToogleLockMask() {
    lockMode = !lockMode;
    if (lockMode) paintEngine->SetDrawingMask(*maskTexture);
    useLocks(lockMode);
}

void PaintDemoController::ToogleMultitouch() {
    paintEngine->multitouchEnabled = !paintEngine->multitouchEnabled;
    // Strokes are joined from now on, whichever way the toggle went.
    paintEngine->connectBrushStokes = true;
}

void PaintDemoController::takeBitmapBrush(SharedTexture pattern) {
    paintEngine->drawMode = Brushcraft::DrawMode::CustomBrush;
    paintEngine->SetBitmapBrush(brushExample1, pattern ? BrushProperties::Pattern : BrushProperties::Default, false,
                                true, blue, false, false, pattern);
    paintEngine->drawEnabled = true;
}

void PaintDemoController::SetUppFlooodFillBrush() {
    paintEngine->SetFloodFIllBrush(blue, true);
    paintEngine->useLockArea = paintEngine->useThreshold = paintEngine->canDrawOnBlack = false;
    paintEngine->drawEnabled = true;
}

void PaintDemoController::SetUpVectorBrushType() {
    paintEngine->SetVectorBrush(VectorBrush::Rectangular, 32, 128, red, nullptr, false, false, false, false);
    paintEngine->drawEnabled = true;
}

void PaintDemoController::SetUpVectorBrushType2() {
    paintEngine->SetVectorBrush(VectorBrush::Rectangular, 32, 32, grey, firstPattern(), false, false, false, false);
    // Set after the brush, to replace the square 32 by 32 with a shape four times as tall.
    paintEngine->customBrushHeight = 128;
    paintEngine->drawEnabled = true;
}

void PaintDemoController::DrawLine2() { paintEngine->SetLineBrush(10, 0, red, nullptr, nullptr); }

void PaintDemoController::DrawLine3() { paintEngine->SetLineBrush(10, 0, red, firstPattern(), nullptr); }

void PaintDemoController::ReadUnreadableTex() {
    // The engine copies the pixels, so the readable picture may go as soon as the call returns.
    paintEngine->SetDrawingTexture(*PaintUtils::ReadUnreadableTexture(unreadablePicture));
}

void PaintDemoController::RotateTexture() {
    display->setSprite(PaintUtils::RotateTexture(*paintEngine->tex, rotationAngle));
}

} // namespace kitchen::Frostwick

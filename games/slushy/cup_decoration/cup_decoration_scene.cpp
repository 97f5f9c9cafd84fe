/*
 * Runs the decorating of the cup: painting it by finger in a pop-up, then capturing it and moving
 * on. The same paint and wall pictures go to the cup on show and to its `SC_` counterpart, so that
 * the capture matches what the child sees. `onCreate` starts `WShowBCF` to set up the paint
 * engine; opening the pop-up starts it again, and once the engine is ready that run only switches
 * drawing on.
 */
#include "games/slushy/cup_decoration/cup_decoration_scene.h"

namespace kitchen::Frostwick {

void CupDecorationScene::onCreate() {
    paintSurface = std::make_shared<Texture>(surfaceSide, surfaceSide);
    Brushcraft::PaintUtils::writePixels(Brushcraft::Pixels(surfaceSide * surfaceSide, {255, 255, 255, 0}),
                                        *paintSurface);
    paintedTex->setSprite(paintSurface);
    SC_paintedTex->setSprite(paintSurface);
    start(WShowBCF());
    requestBanner();
}

Sequence CupDecorationScene::WShowBCF() {
    constexpr float stepTime = 0.1f;
    Brushcraft::Brushcraft& engine = *paintEngine;
    co_await seconds(stepTime);
    if (!bBCFInitialised) {
        engine.node().setActive(true);
        engine.SetDrawingTexture(*paintSurface);
        co_await seconds(stepTime);

        engine.undoEnabled = engine.multitouchEnabled = false;
        engine.InitializeEverything();
        engine.SetDrawingTexture(*paintSurface);
        takeColor(0, true);
        co_await seconds(stepTime);

        engine.useLockArea = engine.useAdditiveColors = false;
        engine.maskTex = maskTexture;
        engine.SetDrawingMask(*maskTexture);
        engine.SetMaskTextureMode();
        bBCFInitialised = true;
        engine.CreateAreaLockMask(surfaceSide / 2, surfaceSide / 2);
    }
    co_await seconds(stepTime);
    // The first run to get here, from `onCreate`, finds false and leaves drawing off; the one
    // started by the pop-up finds true and turns it on.
    if (std::exchange(bFirstInitBcf, true)) engine.drawEnabled = true;
}

void CupDecorationScene::takeColor(int colorInd, bool additive) {
    // `colorInd` indexes both the colours and the buttons, so the two lists must keep the same
    // order.
    paintEngine->SetBitmapBrush(inkBrush, Brushcraft::BrushProperties::Default, additive, false,
                                paintingColors[size_t(colorInd)], true, true, nullptr);
    ColorButtonBG->position = colorButtons[size_t(colorInd)]->position;
}

void CupDecorationScene::ButtonShowPopUpFingerPaintingClicked() {
    // Each opening starts from an empty surface, so earlier paint is lost.
    ClearImage();
    dresser->open(PopUpFingerPainting);
    start(WShowBCF());
}

void CupDecorationScene::ButtonChangeColorClicked(int colorInd) {
    sounds().Play_ButtonClick();
    takeColor(colorInd, false);
}

void CupDecorationScene::endPainting(bool keep) {
    paintEngine->drawEnabled = false;
    dresser->close(PopUpFingerPainting);
    keepPaint(keep);
}

void CupDecorationScene::keepPaint(bool keep) {
    if (!keep) ClearImage();
    // `keep` serves as the index: 0 picks the wall for an unpainted cup, 1 the one for a painted
    // cup.
    for (Ref<Image> wall : {CupMask2, SC_CupMask2}) wall->setSprite(CupMaskSprites[keep]);
    for (Ref<Image> paint : {paintedTex, SC_paintedTex}) paint->setSprite(paintEngine->tex);
}

void CupDecorationScene::ClearImage() {
    // Alpha 0 makes the surface see-through. This changes only the engine's pixels, which `upload`
    // then passes on.
    Brushcraft::fillRun(paintEngine->pixels, {1, 1, 1, 0});
    paintEngine->upload();
}

void CupDecorationScene::ButtonReplayClicked() {
    keepPaint(false);
    dresser->undress();
}

void CupDecorationScene::ButtonNextClicked() {
    dresser->finish();
    // Taken while the scene is still whole; the change to the next one begins a second later.
    capture->ScreenshotCup();
    start(LoadNextScene());
    requestInterstitialOnVivo();
}

Sequence CupDecorationScene::LoadNextScene() {
    co_await seconds(1);
    transition().HideSceneAndLoadNext("SelectFlavor1");
}

} // namespace kitchen::Frostwick

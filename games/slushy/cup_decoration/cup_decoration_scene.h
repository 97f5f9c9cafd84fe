#pragma once

#include "common/cup/cup_dresser.h"
#include "games/slushy/cup/capture_image.h"
#include "games/slushy/slushy_scene.h"
#include "painting/brushcraft.h"

namespace kitchen::Frostwick {

/// "CupDecoration1": the child paints the empty cup. Its pattern and its stickers are the dresser's business.
class CupDecorationScene final : public SlushyScene {
public:
    /// The side of the square canvas, and so of `maskTexture`; pixels.
    static constexpr int surfaceSide = 512;

    Ref<CupDresser> dresser;
    Ref<CaptureImage> capture;

    Ref<Node> PopUpFingerPainting;
    /// On a node that starts switched off.
    Ref<Brushcraft::Brushcraft> paintEngine;
    /// `maskTexture` is the cup's body: paint shows nowhere else.
    std::shared_ptr<Texture> inkBrush, maskTexture;
    std::span<const Color> paintingColors;
    /// One for each colour, and the highlight that lies behind the chosen one.
    std::vector<Ref<Node>> colorButtons;
    Ref<Node> ColorButtonBG;

    /// The cup's wall: plain, and as a ground for paint.
    std::array<Sprite, 2> CupMaskSprites;
    /// The wall and the paint on it; "SC_" marks those of the copy that is captured.
    Ref<Image> CupMask2, paintedTex, SC_CupMask2, SC_paintedTex;

    /// Each opening starts a fresh painting.
    void ButtonShowPopUpFingerPaintingClicked();
    void ButtonChangeColorClicked(int colorInd);
    void ButtonAcceptFingerPaintingClicked() { endPainting(true); }
    void ButtonClosePopUpFingerPaintingClicked() { endPainting(false); }
    void ButtonReplayClicked();
    void ButtonNextClicked();

private:
    void onCreate() override;
    void onStart() override { start(dresser->arrive()); }

    /// Sets the painting engine ("BCF") up on its first run, and switches painting on in every later one.
    Sequence WShowBCF();
    Sequence LoadNextScene();
    void takeColor(int colorInd, bool additive);
    void endPainting(bool keep);
    /// Leaves the painting on the cup, or wipes it off.
    void keepPaint(bool keep);
    void ClearImage();

    std::shared_ptr<Texture> paintSurface;
    bool bBCFInitialised = false, bFirstInitBcf = false;
};

} // namespace kitchen::Frostwick

#pragma once

#include "common/bites/bite_mask.h"
#include "games/cotton/cotton_scene.h"

namespace kitchen::Whirlby {

/// "Gameplay2Candy": the child unwraps the finished cotton candy and eats it, a bite for each tap.
class GamepalyEatCotton final : public CottonScene {
public:
    /// Both span the screen.
    Ref<Image> cottonImage, toysImage;
    Ref<Image> ImageBackground, ImageCottonBag, ImageBow, ImageStick;
    Ref<Node> ButtonTapToEat, EndMenu;
    Ref<Animator> animCottonWrapping;
    Art BiteTex;

    /// Covers the whole screen.
    std::optional<BiteMask> mask;
    /// A tap may bite now.
    bool bEnableEat = false;

    void ButtonTapToEatClicked();
    void ButtonHomeClicked() { goHome(); }

private:
    static constexpr int maskWidth = 400;

    void onStart() override { start(arrive()); }
    void onFrame() override;

    Sequence arrive();
    Sequence CreateTexture();
    Sequence Unwrap();
    Sequence TestEnd();
    /// Mask pixels per screen pixel.
    float screenScale() const { return maskWidth / float(stage().screen.width); }
};

} // namespace kitchen::Whirlby

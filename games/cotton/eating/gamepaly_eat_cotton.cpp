/*
 * Shows the cotton candy the child made, lets it be unwrapped, and eats it through a mask laid
 * over the cotton picture. The flag bEnableEat guards the taps: Unwrap raises it, a bite lowers
 * it, and TestEnd raises it again unless the cotton is gone.
 */
#include "games/cotton/eating/gamepaly_eat_cotton.h"

#include "games/cotton/finished_cotton.h"

namespace kitchen::Whirlby {
namespace {

/// The share of the cotton that may be left when it counts as eaten.
constexpr float crumbs = 0.005f;

void showIfAny(Image& image, const Sprite& sprite) {
    image.setSprite(sprite);
    image.setEnabled(bool(sprite));
}

} // namespace

Sequence GamepalyEatCotton::arrive() {
    blocker().blockFor(1);
    const auto& made = stage().shared<FinishedCotton>();
    showIfAny(*cottonImage, made.cottonStickFinished);
    start(CreateTexture());
    showIfAny(*toysImage, made.cottonStickToys);
    showIfAny(*ImageCottonBag, made.CottonBagSprite);
    showIfAny(*ImageBow, made.BowSprite);
    // Without a made stick or background, the art from the layout stays.
    if (made.StickSprite) ImageStick->setSprite(made.StickSprite);
    if (made.BackgroundSprite) ImageBackground->setSprite(made.BackgroundSprite);
    requestCottonBanner();
    co_await seconds(0.8f);
    transition().ShowScene();
}

// The mask keeps the screen's shape: 1080 by 1920 gives 400 by 711. The waits add up to 0.5 s, so
// the mask is on the cotton before arrive shows the scene at 0.8 s.
Sequence GamepalyEatCotton::CreateTexture() {
    const Screen& screen = stage().screen;
    mask.emplace(IVec2{maskWidth, screen.height * maskWidth / screen.width}, BiteTex);
    co_await seconds(0.1f);
    // With no picture the mask stays empty, and there is nothing to eat.
    if (cottonImage->sprite()) mask->AlphaScale(*cottonImage->sprite().texture());
    co_await seconds(0.2f);
    mask->load();
    co_await seconds(0.2f);
    cottonImage->alphaTexture = mask->texCopy;
}

void GamepalyEatCotton::ButtonTapToEatClicked() {
    sounds().Play_ButtonClick();
    // Outlasts the 1.4 s of Unwrap, so the button cannot start it twice.
    blocker().blockFor(2);
    start(Unwrap());
}

Sequence GamepalyEatCotton::Unwrap() {
    co_await seconds(0.4f);
    ButtonTapToEat->setActive(false);
    animCottonWrapping->play("unwrap");
    co_await seconds(1);
    animCottonWrapping->node().setActive(false);
    bEnableEat = true;
}

void GamepalyEatCotton::onFrame() {
    if (input().backPressed()) ButtonHomeClicked();
    if (!bEnableEat || !input().pointerWentDown()) return;
    bEnableEat = false;
    // On a screen 1080 wide, a tap at pixel 540, 960 becomes mask pixel 200, 355.
    mask->bite(glm::floor(input().pointerPixel() * screenScale()));
    start(TestEnd());
}

Sequence GamepalyEatCotton::TestEnd() {
    sounds().StopAndPlay_Sound(Sound::Bite);
    co_await seconds(0.3f);
    bEnableEat = !mask->lessLeftThan(crumbs);
    if (bEnableEat) co_return;
    sounds().StopAndPlay_Sound(Sound::EatingCompleted);
    menus().ShowPopUpMenu(EndMenu);
    ads().SHowIntl(1);
}

} // namespace kitchen::Whirlby

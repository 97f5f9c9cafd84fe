/*
 * Raises the slush in the cup by painting bands into a texture, each one step higher than the
 * last. StartFillingCup and StopFillingCup arrive as messages and switch bAddSlushy; while it is
 * on, onFrame() turns time into steps, and a step paints a band and takes slush from the slider's
 * container. The shared GameData record carries the cup's content over a refill, so that onStart()
 * can go on with a half-filled cup.
 */
#include "games/slushy/flavors/fill_cup.h"

namespace kitchen::Frostwick {

FillCup::FillCup() {
    receive("StartFillingCup", &FillCup::StartFillingCup);
    receive("StopFillingCup", &FillCup::StopFillingCup);
}

void FillCup::onCreate() {
    grey_ = Texture::load(SlushiFillBW);
    const Texture band = Texture::load(AddSlushiAlpha);
    bandSize_ = {band.width(), band.height()};
    for (int y = 0; y < band.height(); ++y)
        for (int x = 0; x < band.width(); ++x) pixelsAdd.push_back(band.pixel(x, y).a);
    // A grey picture of 512 rows gives 2 rows per step; with a band of 60 rows the cup is full at
    // 256 - 30 = 226 steps, where the band's top reaches row 512. Fewer than 256 rows would make
    // the step 0, by which the next line divides.
    fillStep = grey_->height() / 256;
    maxFillQuantity = 256 - band.height() / fillStep;
}

void FillCup::onStart() {
    const GameData& kept = record();
    const bool backFromRefill = kept.selectedFlavor > 0 && kept.bFillFlavor;
    if (backFromRefill)
        BlenderFill->color = BlenderSplash->color = slushyFlavorSlider->container(kept.selectedFlavor).Slushy->color;
    if (backFromRefill && kept.SlushImage) {
        texture = kept.SlushImage;
        fillQuantity = kept.SlushFillQuantity;
        fillQuantityTmp = float(fillQuantity);
        // With both ends of the blend set to the last tint, blendedColor() gives that tint
        // whatever colorChangePlace is, so the next flavour blends on from it.
        addColor = addColorOld = tmpCol = kept.SlushLastUsedColor;
    } else {
        texture = std::make_shared<Texture>(grey_->width(), grey_->height());
    }
    SlushyImage->setSprite(texture);
    if (kept.FinishedCupSprite) CupFront->setSprite(kept.FinishedCupSprite);
}

void FillCup::StartFillingCup(int colorIndex) {
    sounds().Play_Sound(Sound::FillCup);
    SetColor(colorIndex);
    bAddSlushy = true;
}

void FillCup::StopFillingCup() {
    sounds().Stop_Sound(Sound::FillCup);
    bAddSlushy = false;
}

void FillCup::SetColor(int index) {
    const Color flavor = FlavorColors.at(size_t(index));
    // Has to come first, because blendedColor() still needs the old addColor and colorChangePlace.
    // A change in the middle of a blend thus starts from the tint reached so far.
    addColorOld = fillQuantity < 4 ? flavor : blendedColor();
    addColor = flavor;
    colorChangePlace = fillQuantity;
}

Color FillCup::blendedColor() const {
    return lerp(addColorOld, addColor, float(fillQuantity - colorChangePlace) / float(bandSize_.y));
}

void FillCup::onFrame() {
    if (!bAddSlushy) return;
    fillQuantityTmp += stepsPerSecond * frameTime();
    // At most one step a frame: after a slow frame the backlog is worked off one step at a time.
    if (fillQuantityTmp > float(fillQuantity) && fillQuantity < maxFillQuantity) {
        ++fillQuantity;
        AddSlushy();
        slushyFlavorSlider->DecreaseSlushyInContainer();
    }
    if (fillQuantity < maxFillQuantity) return;

    StopFillingCup();
    stage().camera().send("CupFull");
    record().SlushImage = texture;
    record().SlushFillQuantity = maxFillQuantity;
    // HandleUp() does nothing once moving is off, so it has to come before EnableMove(false).
    slushyFlavorSlider->HandleUp();
    slushyFlavorSlider->EnableMove(false);
}

void FillCup::AddSlushy() {
    tmpCol = fillQuantity > 3 ? blendedColor() : addColor;
    const int bottom = fillQuantity * fillStep;
    auto alpha = pixelsAdd.begin();
    // A band overwrites most of the one before: with 2 rows per step and 60 rows, step 10 paints
    // rows 20 to 79 and step 11 rows 22 to 81. `alpha` advances in the order in which onCreate()
    // stored the pixels.
    for (int y = bottom; y < bottom + bandSize_.y; ++y)
        for (int x = 0; x < bandSize_.x; ++x) {
            const Color grey = grey_->pixel(x, y);
            const float a = *alpha++;
            texture->setPixel(x, y, {grey.r + tmpCol.r * a, grey.g + tmpCol.g * a, grey.b + tmpCol.b * a, a});
        }
    texture->apply();
}

void FillCup::SaveSlushFillData() {
    record().SlushImage = texture;
    record().SlushFillQuantity = fillQuantity;
    record().SlushLastUsedColor = tmpCol;
}

} // namespace kitchen::Frostwick

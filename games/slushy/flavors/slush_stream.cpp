/*
 * Draws the pour by reading FillCup's state in each frame: bAddSlushy tells whether slush runs,
 * the slider's activeHandle where the tap is, and fillQuantity how high the splashes jump.
 */
#include "games/slushy/flavors/slush_stream.h"

namespace kitchen::Frostwick {

void SlushStream::onFrame() {
    if (std::exchange(running_, cup->bAddSlushy) != running_) {
        // A stream grows from the tap, and when it is cut off its tail falls away from there.
        stream->fillFrom = running_ ? Image::Side::Top : Image::Side::Bottom;
        stream->fillAmount = running_ ? 0 : 1;
        stream->color = splashes->startColor = cup->addColor;
        for (Ref<Particles> particles : {crystals, splashes}) running_ ? particles->play() : particles->stopEmitting();
    }
    constexpr float lengthsPerSecond = 6;
    // At 6 lengths a second a whole stream grows or vanishes in about 0.17 s. This stands before
    // the return below, so that the stream can still shrink after the pour has stopped.
    stream->fillAmount = clamp01(stream->fillAmount + (running_ ? 1 : -1) * lengthsPerSecond * frameTime());
    if (!running_) return;

    // Without an active handle the tap keeps its last x.
    if (const Ref<Image> handle = cup->slushyFlavorSlider->activeHandle)
        node().setWorldPosition({handle->node().worldPosition().x, node().worldPosition().y});
    stream->node().scale.x = 1 + 0.1f * std::sin(float(stage().clock.gameTime) * 24);
    // With 113 of 226 steps done, the splashes are halfway up.
    const float filled = float(cup->fillQuantity) / float(cup->maxFillQuantity);
    splashes->node().position.y = lerp(lowestSplash, highestSplash, filled);
}

} // namespace kitchen::Frostwick

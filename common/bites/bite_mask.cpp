/*
 * Keeps the shape of a treat as alpha bytes. `AlphaScale` reads the picture into a buffer, `load`
 * copies the buffer to the texture, and `bite` changes the texture only, so another `load` brings
 * the whole treat back. `remaining` counts the texture by the same limit as the first count.
 */
#include "common/bites/bite_mask.h"

namespace kitchen {
namespace {

int countTreat(std::span<const uint8_t> bytes) {
    return int(std::ranges::count_if(bytes, [](uint8_t alpha) { return alpha > BiteMask::alphaLimit; }));
}

} // namespace

BiteMask::BiteMask(IVec2 size, const Art& BiteTex)
    : texCopy(std::make_shared<Texture>(size.x, size.y, Texture::Format::Alpha)),
      bite_(Texture::load(BiteTex)),
      pixelBuffer(texCopy->bytes().size()) {}

void BiteMask::AlphaScale(const Texture& picture) {
    const int width = texCopy->width(), height = texCopy->height();
    uint8_t* out = pixelBuffer.data();
    // A mask 100 wide on a picture 400 wide reads columns 0, 4, 8 and so on to 396.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            *out++ = toByte(picture.pixel(x * picture.width() / width, y * picture.height() / height).a);
    activePixelsCount = countTreat(pixelBuffer);
}

void BiteMask::load() {
    std::ranges::copy(pixelBuffer, texCopy->bytes().begin());
    texCopy->apply();
}

void BiteMask::harden() {
    for (uint8_t& alpha : texCopy->bytes())
        if (float(alpha) / 255 > 0.1f) alpha = 255;
    texCopy->apply();
}

void BiteMask::bite(IVec2 centre) {
    const IVec2 corner = centre - bite_.width() / 2;
    const IVec2 low = glm::max(corner, 0),
                high = glm::min(corner + bite_.width(), IVec2{texCopy->width(), texCopy->height()});
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x) {
            // The bite's grey rim only thins the treat, which rounds the marks of the teeth.
            const float blue = bite_.pixel(x - corner.x, y - corner.y).b;
            // An eaten pixel is skipped, or a later bite's rim would bring it back at 0.4. That is
            // byte 102, above `alphaLimit`, so a rim still counts as treat.
            if (blue < 0.8f && texCopy->pixel(x, y).a > 0.05f)
                texCopy->setPixel(x, y, white.withAlpha(blue < 0.3f ? 0 : 0.4f));
        }
    texCopy->apply();
}

int BiteMask::remaining() const { return countTreat(texCopy->bytes()); }

} // namespace kitchen

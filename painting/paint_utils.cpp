/*
 * Converts between engine colours, textures and the `Pixels` buffers that the painters work on.
 * `pixelsOf` widens any texture to four bytes a pixel and `writePixels` puts such pixels back, so
 * chaining them, as the sprite copy does, also converts the format. Both copy raw bytes and so
 * depend on `Rgba` being four packed bytes.
 */
#include "painting/paint_utils.h"

#include "engine/core/log.h"

namespace kitchen::Frostwick::Brushcraft::PaintUtils {

Rgba toRgba(Color color) {
    // Clamping comes first because converting a float outside the byte's range is undefined. A
    // channel of 0.5 gives 127.5, which is cut to 127.
    const auto byte = [](float channel) { return uint8_t(clamp01(channel) * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color toColor(Rgba bytes) { return rgb(uint32_t(bytes.r << 16 | bytes.g << 8 | bytes.b), float(bytes.a) / 255); }

Pixels pixelsOf(const Texture& texture, Pixels pixels) {
    const std::span<const uint8_t> bytes = texture.bytes();
    // The format's numeric value serves as the number of bytes per pixel. Textures that are not
    // RGBA are read as alpha alone and become white pixels with that alpha.
    pixels.resize(bytes.size() / size_t(texture.format()));
    if (texture.format() == Texture::Format::Rgba)
        std::ranges::copy(bytes, reinterpret_cast<uint8_t*>(pixels.data()));
    else
        std::ranges::transform(bytes, pixels.begin(), [](uint8_t alpha) { return Rgba{255, 255, 255, alpha}; });
    return pixels;
}

void writePixels(const Pixels& pixels, Texture& texture) {
    const std::span<uint8_t> bytes = texture.bytes();
    // Copies no more than the smaller side holds, so a mismatch in size cannot overrun either
    // buffer.
    std::copy_n(reinterpret_cast<const uint8_t*>(pixels.data()), std::min(bytes.size(), pixels.size() * sizeof(Rgba)),
                bytes.data());
    texture.apply();
}

SharedTexture ConvertSpriteToTexture2D(const Sprite& sprite) {
    if (!sprite.texture()) return std::make_shared<Texture>(Texture::load(sprite.art()));
    const Texture& source = *sprite.texture();
    auto copy = std::make_shared<Texture>(source.width(), source.height());
    writePixels(pixelsOf(source), *copy);
    return copy;
}

SharedTexture ReadUnreadableTexture(const Sprite& picture) {
    SharedTexture copy = ConvertSpriteToTexture2D(picture);
    log::debug("READ DONE!");
    return copy;
}

SharedTexture RotateTexture(const Texture& tex, float angle) {
    log::debug("rotating");
    auto turned = std::make_shared<Texture>(tex.width(), tex.height(), tex.format());
    const Vec2 size(tex.width(), tex.height()), centre = size / 2.0f;
    const Vec2 turn = heading(angle);
    for (int y = 0; y < tex.height(); ++y)
        for (int x = 0; x < tex.width(); ++x) {
            // Works backwards from each target texel to its source, which leaves no holes. The
            // half aims at the texel's middle: in a 4 by 4 texture with `turn` (0, 1), texel (0,
            // 0) has offset (-1.5, -1.5) and reads (3.5, 0.5), which is texel (3, 0). Without the
            // half it would read x = 4 and fall outside.
            const Vec2 offset = Vec2(x, y) + 0.5f - centre;
            const float rot_x = centre.x + turn.x * offset.x - turn.y * offset.y;
            const float rot_y = centre.y + turn.x * offset.y + turn.y * offset.x;
            // Tested before truncation, since -0.5 would otherwise become a valid 0.
            if (rot_x >= 0 && rot_x < size.x && rot_y >= 0 && rot_y < size.y)
                turned->setPixel(x, y, tex.pixel(int(rot_x), int(rot_y)));
        }
    return turned;
}

} // namespace kitchen::Frostwick::Brushcraft::PaintUtils

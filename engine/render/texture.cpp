/*
 * Turns SDL pictures into textures whose rows run from the bottom, and such textures back into PNG
 * files. Loading passes a surface through textureFrom, which flips the rows and settles on four
 * bytes per pixel; savePng flips them back. A change made by setPixel leaves the version alone, so
 * apply must follow before the cache uploads the pixels again.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <array>
#include <cstring>
#include <stdexcept>

#include "engine/platform/folders.h"
#include "engine/platform/memory.h"
#include "engine/render/surface.h"

namespace kitchen {

Rect Sprite::bounds() const {
    return texture_ ? Rect::around({}, {float(texture_->width()), float(texture_->height())}) : art_.bounds;
}

Texture::Texture(int width, int height, Format format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format) {
    // Reserving first gives expectToFill the block before resize writes zeros into it; resize then
    // has no need to reallocate.
    bytes_.reserve(offset(0, height_));
    expectToFill(bytes_.data(), bytes_.capacity());
    bytes_.resize(offset(0, height_));
}

Texture textureFrom(Surface surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    std::array<SDL_Color, 256> colors{};
    const SDL_Palette* palette = surface->format->palette;
    if (palette) std::copy_n(palette->colors, std::min(palette->ncolors, 256), colors.begin());
    // In a paletted picture the colour key is an index, so clearing that entry's alpha makes its
    // pixels transparent.
    if (Uint32 clear = 0; palette && SDL_GetColorKey(surface.get(), &clear) == 0) colors.at(clear).a = 0;

    Texture texture(surface->w, surface->h);
    const int width = surface->w, pitch = width * 4;
    for (int y = 0; y < surface->h; ++y) {
        const uint8_t* from = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        // SDL's first row is the top one: with a height of 3, row 0 goes to row 2.
        uint8_t* to = texture.bytes().data() + (surface->h - 1 - y) * pitch;
        if (palette)
            for (int x = 0; x < width; ++x) std::memcpy(to + x * 4, &colors[from[x]], 4);
        else
            SDL_ConvertPixels(width, 1, surface->format->format, from, surface->pitch, SDL_PIXELFORMAT_RGBA32, to,
                              pitch);
    }
    return texture;
}

Texture Texture::load(const Art& art) {
    if (art.name != solid.name)
        return textureFrom(Surface(IMG_Load(assetPath(fmt::format("art/{}.png", art.name)).c_str())));
    Texture plain(4, 4);
    std::ranges::fill(plain.bytes_, 255);
    return plain;
}

void Texture::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
    // The rows below are copied as four bytes per pixel, so an Alpha texture is refused.
    if (!surface || format_ != Format::Rgba) throw std::runtime_error("cannot make a picture for " + path);
    for (int y = 0; y < height_; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, &bytes_[offset(0, height_ - 1 - y)],
                    offset(width_, 0));
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) throw std::runtime_error(IMG_GetError());
}

Color Texture::pixel(int x, int y) const {
    if (bytes_.empty()) return white.withAlpha(0);
    const uint8_t* p = &bytes_[offset(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1))];
    const auto channel = [&](int i) { return float(p[i]) / 255; };
    return format_ == Format::Alpha ? white.withAlpha(channel(0))
                                    : Color{channel(0), channel(1), channel(2), channel(3)};
}

void Texture::setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const uint8_t rgba[]{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    // Alpha skips three bytes and copies the last; Rgba skips none and copies all four.
    std::memcpy(&bytes_[offset(x, y)], rgba + 4 - int(format_), size_t(format_));
}

} // namespace kitchen

#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace kitchen {

/// Pixels that game code can read and write: rows from the bottom, straight alpha. Share it through `shared_ptr`.
class Texture final {
public:
    /// The value is the bytes per pixel.
    enum class Format { Alpha = 1, Rgba = 4 };

    /// All transparent.
    Texture(int width, int height, Format format = Format::Rgba);
    /// The pixels of a baked picture; throws if its file cannot be read.
    static Texture load(const Art& art);
    void savePng(const std::string& path) const;

    /// Off, the texture is drawn with square pixels.
    bool smooth = true;

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    std::span<uint8_t> bytes() { return bytes_; }
    std::span<const uint8_t> bytes() const { return bytes_; }

    /// Outside the texture, reading gives the nearest pixel and writing does nothing.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    /// Shows the changes. However often it is called, the pixels are uploaded once, when they are next drawn.
    void apply() { ++version_; }
    int version() const { return version_; }

private:
    size_t offset(int x, int y) const { return (size_t(y) * size_t(width_) + size_t(x)) * size_t(format_); }

    int width_, height_;
    Format format_;
    std::vector<uint8_t> bytes_;
    int version_ = 0;
};

} // namespace kitchen

#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math.h"

namespace kitchen {

class Texture;

/// A baked picture. The build writes one header of these per sheet: "baked/art/cotton/machine.h".
struct Art {
    std::string_view name;
    /// Canvas units, round the origin of the drawing.
    Rect bounds;
    /// The rim that keeps its size when the picture is stretched (nine-slice); 0 stretches it all.
    float border = 0;
    /// Baked pixels per canvas unit.
    float density = 1.5f;
    /// It is also baked as "NAME.small", at two thirds of that.
    bool hasSmallCopy = false;
};

/// A plain white rectangle, to be tinted.
inline constexpr Art solid{"solid", {-2, -2, 4, 4}};

/// What an image shows: baked art, a texture made during play, or nothing.
class Sprite final {
public:
    Sprite() = default;
    Sprite(const Art& art) : art_(art) {}
    Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

    explicit operator bool() const { return texture_ || !art_.name.empty(); }
    const Art& art() const { return art_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// A texture counts a canvas unit for each pixel, round its middle.
    Rect bounds() const;

    bool operator==(const Sprite& other) const { return art_.name == other.art_.name && texture_ == other.texture_; }

private:
    Art art_;
    std::shared_ptr<Texture> texture_;
};

} // namespace kitchen

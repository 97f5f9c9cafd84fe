#pragma once

#include "engine/render/texture.h"
#include "painting/pixels/rgba.h"

namespace kitchen::Frostwick::Brushcraft {

using SharedTexture = std::shared_ptr<Texture>;

namespace PaintUtils {

/// Truncates each channel.
Rgba toRgba(Color color);
Color toColor(Rgba bytes);
/// Move an old buffer in to have its memory used again: fresh memory costs far more than the copying does.
Pixels pixelsOf(const Texture& texture, Pixels pixels = {});
/// Loads an RGBA texture of their size with the pixels, and applies it.
void writePixels(const Pixels& pixels, Texture& texture);

/// The sprite's pixels, in an RGBA texture of their own.
SharedTexture ConvertSpriteToTexture2D(const Sprite& sprite);
/// A copy that may be read and changed, of a picture that is only meant to be drawn.
SharedTexture ReadUnreadableTexture(const Sprite& picture);
/// Each texel takes the one that lies `angle` degrees anticlockwise of it about the centre, or is left clear.
SharedTexture RotateTexture(const Texture& tex, float angle);

} // namespace PaintUtils
} // namespace kitchen::Frostwick::Brushcraft

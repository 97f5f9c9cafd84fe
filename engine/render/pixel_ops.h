#pragma once

#include "engine/render/texture.h"

namespace kitchen {

/// RGBA with the colours multiplied by the alpha; an alpha texture comes out white.
Texture premultiplied(Texture straight);
/// The way back, in place.
void unpremultiply(Texture& texture);

// These take RGBA.
/// The largest box of solid pixels, to the nearest thirty-second of each side, in shares of the texture.
Rect solidCore(const Texture& texture);
/// The box round all that is not clear, with a pixel to spare for filtering, in shares of the texture.
Rect contentBounds(const Texture& texture);
/// Each pixel is the mean of four.
Texture halved(const Texture& texture);
/// With the outermost pixels repeated once, so that filtering in an atlas never reads a neighbour.
Texture withRim(const Texture& texture);

} // namespace kitchen

#pragma once

#include "engine/render/texture.h"

namespace kitchen {

/// An RGBA texture on the graphics side, with premultiplied alpha. It needs its context to be current, to the end.
class GlTexture final {
public:
    /// `pixels` may be null.
    GlTexture(IVec2 size, const uint8_t* pixels, bool smooth = true);
    GlTexture(const GlTexture&) = delete;
    ~GlTexture();

    unsigned id() const { return id_; }
    void write(IVec2 corner, const Texture& premultiplied);

private:
    unsigned id_ = 0;
};

/// A place on a graphics texture; `uv` is in shares of it.
struct Region {
    unsigned texture = 0;
    Rect uv = unitSquare;
    /// The part of the picture that is not clear, in shares of it. Only that is drawn.
    Rect content = unitSquare;
    /// A large part of it in which every pixel is solid; it may be empty.
    Rect core;
    /// It is solid all over and has its texture to itself, so it can be drawn without blending.
    bool opaque = false;

    bool operator==(const Region&) const = default;
};

} // namespace kitchen

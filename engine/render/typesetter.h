#pragma once

#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace kitchen {

/// Turns lettering into white pixels.
class Typesetter final {
public:
    /// Pixels per canvas unit, the same as the art's.
    static constexpr float density = 1.5f;

    Typesetter();
    ~Typesetter();

    Texture set(const Lettering& lettering);

private:
    struct Font;
    std::unique_ptr<Font> font_;
};

} // namespace kitchen

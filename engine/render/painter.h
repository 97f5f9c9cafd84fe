#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace kitchen {

/// Lines of text, centred, in the game's one font. Sizes are canvas units.
struct Lettering {
    std::string_view text;
    float fontSize;
    /// 0 breaks lines only where the text does.
    float wrapWidth = 0;
    /// Fattens the letters by this much all round.
    float outline = 0;
};

/// What graphics draw with. `place` maps their own space to the canvas.
class Painter {
public:
    /// Draws `part` of the sprite, in shares of it, over `rect`.
    virtual void quad(const Sprite& sprite, const Affine& place, Rect rect, Color color, Rect part = unitSquare) = 0;
    /// Draws the text round the origin of `place`.
    virtual void text(const Lettering& lettering, const Affine& place, Color color) = 0;

    /// Until `popMask`, all is drawn through the alpha of `sprite` laid over `rect`.
    virtual void pushMask(const Sprite& sprite, const Affine& place, Rect rect) = 0;
    virtual void popMask() = 0;

protected:
    ~Painter() = default;
};

} // namespace kitchen

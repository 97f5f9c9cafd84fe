#pragma once

#include "common/bites/bite_mask.h"
#include "engine/engine.h"

namespace kitchen::Icecream {

/// Lets bites be taken out of the texture that its node shows. The node is upright and at the canvas's scale.
class EdiblePicture final : public Component {
public:
    /// Thrown from each bite, in the colour of what was bitten.
    Ref<Particles> crumbs;
    /// Made by `CreateTexture`, which takes 0.6 s to lay it over the picture.
    std::optional<BiteMask> mask;

    Sequence CreateTexture();
    /// False, and no bite, if the screen position is outside the picture's rectangle.
    bool bite(Vec2 pixel);

private:
    void throwCrumbs(Vec2 pixel, IVec2 place);

    /// Screen pixels times this are mask pixels.
    float screenScale = 1;
    /// The picture's edges on the screen, in mask pixels.
    int pL = 0, pR = 0, pB = 0, pT = 0;
};

} // namespace kitchen::Icecream

#pragma once

#include "engine/render/texture.h"

namespace kitchen {

/// What is left of a treat: a small alpha texture that is laid over its picture, and that bites are stamped out of.
/// Places are mask pixels, from the bottom left. The steps of making it are apart, so a scene can spread them out.
class BiteMask final {
public:
    /// A mask byte above this counts as treat.
    static constexpr int alphaLimit = 50;

    /// `BiteTex` is square: one of `art::common::bites`.
    BiteMask(IVec2 size, const Art& BiteTex);

    /// For the picture's `Image::alphaTexture`.
    const std::shared_ptr<Texture> texCopy;
    /// How much treat there was before the first bite.
    int activePixelsCount = 0;

    /// Reads the picture's alpha at the mask's size, by nearest neighbour, and counts the treat.
    void AlphaScale(const Texture& picture);
    /// Puts what was read into the mask.
    void load();
    /// Makes every pixel above 0.1 solid.
    void harden();

    /// Whatever part of the bite lies off the mask is left out.
    void bite(IVec2 centre);
    int remaining() const;
    bool lessLeftThan(float share) const { return float(remaining()) < float(activePixelsCount) * share; }

private:
    Texture bite_;
    std::vector<uint8_t> pixelBuffer;
};

} // namespace kitchen

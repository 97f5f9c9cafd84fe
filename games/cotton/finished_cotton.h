#pragma once

#include "engine/render/sprite.h"

namespace kitchen::Whirlby {

/// What the making scene hands to the eating scene: `stage().shared<FinishedCotton>()`. Any of it may be missing.
struct FinishedCotton {
    /// Pictures of the whole screen: the cotton with its decorations, and the toys.
    std::shared_ptr<Texture> cottonStickFinished, cottonStickToys;
    Sprite BackgroundSprite, CottonBagSprite, BowSprite, StickSprite;
};

} // namespace kitchen::Whirlby

#pragma once

#include "baked/art/icecream/balls.h"
#include "baked/art/icecream/servings.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace kitchen::Icecream {

/// A ball of each fruit, counted from 0.
inline constexpr auto& ballPictures = art::icecream::balls::all;

/// A cone or the cup, with its balls. Its origin is the middle of `bounds`.
struct Serving {
    Ref<Node> root;
    /// In the order of serving, which for the cup is "IceCreamBall3" first. Each is the only child of its slot.
    std::vector<Ref<Image>> balls;
    /// The cup's alone. It keeps its size when it is given the decorated cup's picture.
    Ref<Image> CupFront;
    /// In the root's space, at most 500 by 680: a box round it all, and the outline of what may be decorated.
    Rect bounds;
    Shape outline;

    /// Gives each ball its fruit, as `GameData::iceCreamBallIndex` has them.
    void showFlavors(const std::array<int, 3>& fruits) const;
};

/// One or two balls on a cone, or three in the cup: recipes 3, 4 and 5. A `scale` of 1.25 makes it a scene's hero.
Serving addServing(Node& parent, int balls, Vec2 at = {}, float scale = 1);

} // namespace kitchen::Icecream

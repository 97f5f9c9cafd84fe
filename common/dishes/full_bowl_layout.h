#pragma once

#include "framework/widgets/effects.h"

namespace kitchen {

/// What a scene's work has come to. It pops up, twinkling, `delay` seconds after it comes on.
inline Node& addFullBowl(Node& parent, Art art, Vec2 at, float scale, float delay = 0) {
    Node& bowl = parent.addChild({.name = "Bowl", .art = art, .at = at});
    bowl.add<Animator>().state("PopUp", {{keys::scale(bowl, {{delay, 0}, {delay + 0.5f, scale, Ease::Back}})}});
    twinkles(bowl, {0, 170}, {520, 320});
    return bowl;
}

} // namespace kitchen

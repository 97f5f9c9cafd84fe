#pragma once

#include "engine/engine.h"
#include "shell/state/icecream_data.h"

namespace kitchen::Icecream {

/// A frozen popsicle, upright. Its origin is the middle of its body.
struct Popsicle {
    /// From the origin to the tip, and to the end of the stick.
    static constexpr float tip = 230, stickEnd = 430;

    Ref<Node> root;
    bool layered = false;
    /// The captured body, and the coat over it.
    Ref<Image> picture, Chocolate;
    /// A layered one's handle, and the shaft inside it.
    Ref<Image> StickT, StickB;

    /// Shows what the child has made and chosen so far.
    void dress(const GameData& data) const;
};

/// "Popsicle1" or "Popsicle2", with a plain body.
Popsicle addPopsicle(Node& parent, bool layered, Vec2 at);

/// The rays behind a popsicle that is held up. They open out when the node is switched on.
Node& addRadiance(Node& parent, Vec2 at);

} // namespace kitchen::Icecream

#pragma once

#include "common/pouring/pour_layout.h"
#include "games/icecream/popsicles/choices.h"

namespace kitchen::Icecream {

/// The big bottle. Its origin is its mouth, and it stands `height` below that.
struct JuiceBottle {
    static constexpr float height = 405;

    /// On the bottle's root, with no state but the one of rest.
    Ref<Animator> animator;
    Ref<Image> Label;
    /// What takes the juice's colour.
    std::vector<Ref<Image>> tinted;
    Ref<Particles> splash;

    Node& root() const { return animator->node(); }
    void fillWith(const Juice& juice) const;
};

/// A bottle, and the clips that its states are made from.
struct JuiceBottleParts {
    JuiceBottle bottle;
    /// The cap flies off, in 0.4 s.
    Clip uncap;
    Clip pour;
};

/// "JuiceBottle", switched off.
JuiceBottleParts addJuiceBottle(Node& parent, PourDef pour);

} // namespace kitchen::Icecream

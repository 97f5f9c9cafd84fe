#pragma once

#include "games/icecream/popsicles/popsicle.h"
#include "games/icecream/treats/serving_layout.h"

namespace kitchen::Icecream {

/// A recipe's finished treat, standing on the party table.
struct Treat {
    Ref<Node> root;
    std::variant<Popsicle, Serving> model;
    /// At the canvas's scale, over all that is eaten and behind the cup or the stand. Its rectangle is the treat's
    /// picture: all that shows of it, with room for decorations that stick out.
    Ref<Node> DecorationsHolder;
    /// What is eaten, and what is left over: stick, cup and stand.
    std::vector<Ref<Node>> food, tableware;

    /// Shows the child's choices.
    void dress(const GameData& data) const;
};

/// By recipe: the fruit and the layered popsicle, the two cones, the cup.
using Treats = std::array<Treat, 5>;

/// Each has a collider on what may be decorated.
Treats addTreats(Node& parent);

/// Destroys all but the treat of the record's recipe, which it dresses and returns.
const Treat& keepRecipe(const Treats& treats, const GameData& data);

} // namespace kitchen::Icecream

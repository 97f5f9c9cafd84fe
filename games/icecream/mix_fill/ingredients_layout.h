#pragma once

#include "framework/widgets/scene_frame.h"

namespace kitchen::Icecream {

/// Stands the milk, the sugar, the pitcher and the syrup in a row. They pour from `spout`, `drop` units above what
/// is in the bowl. Returns the milk's middle, for the hand.
Node& addIngredients(Node& parent, Node& spout, float drop);

} // namespace kitchen::Icecream

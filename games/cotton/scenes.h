#pragma once

#include "engine/scene/stage.h"

namespace kitchen::Whirlby {

/// The cotton-candy game's scenes, by name.
SceneList scenes();

void buildMaking(Node& root);
void buildEating(Node& root);

} // namespace kitchen::Whirlby

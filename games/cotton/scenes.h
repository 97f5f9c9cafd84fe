#pragma once

#include "engine/scene/stage.h"

namespace kitchen::Whirlby {

/// The cotton-candy game's scenes, by name.
SceneList scenes();

} // namespace kitchen::Whirlby

#pragma once

#include "engine/scene/stage.h"

namespace kitchen::Frostwick {

/// The slushy game's scenes, by name.
SceneList scenes();

} // namespace kitchen::Frostwick

#pragma once

#include "engine/scene/stage.h"

namespace kitchen::Crunchley {

/// The potato-chips game's scenes, by name.
SceneList scenes();

} // namespace kitchen::Crunchley

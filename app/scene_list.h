/*
 * Declares the function that gives a stage its scenes.
 */
#pragma once

#include "engine/scene/stage.h"

namespace kitchen {

SceneList allScenes();

} // namespace kitchen

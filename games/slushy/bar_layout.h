#pragma once

#include "framework/widgets/widgets.h"
#include "games/slushy/slushy_scene.h"

namespace kitchen::Frostwick {

/// Begins a scene in the beach bar, whose counter reaches up to y = -150.
SceneFrame beginSlushyScene(Node& root);

/// Adds the Home button and its question, bound to the controller.
void addWayHome(const SceneFrame& frame, SlushyScene& scene);

} // namespace kitchen::Frostwick

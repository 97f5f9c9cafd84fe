#pragma once

#include "common/motion/draggable.h"
#include "framework/widgets/widgets.h"
#include "games/slushy/slushy_scene.h"

namespace kitchen::Frostwick {

/// Begins a scene in the beach bar, whose counter reaches up to y = -150.
SceneFrame beginSlushyScene(Node& root);

/// Adds the Home button and its question, bound to the controller.
void addWayHome(const SceneFrame& frame, SlushyScene& scene);

/// Keeps `top`, a point of the item, from being dragged up among the corner buttons.
void limitRise(const SceneFrame& frame, Draggable& item, Vec2 top);

} // namespace kitchen::Frostwick

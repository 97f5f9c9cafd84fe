#pragma once

#include "framework/widgets/scene_frame.h"
#include "games/slushy/flavors/select_flavor_scene.h"

namespace kitchen::Frostwick {

/// The height of the middle of the containers' tanks.
inline constexpr float tankY = 290;

/// Adds the zoom on `station`, the jug that comes to it, and the animation that refills each of the scene's containers.
void addRefill(const SceneFrame& frame, Node& station, SelectFlavorScene& scene, FillCup& filler);

} // namespace kitchen::Frostwick

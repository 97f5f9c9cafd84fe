#pragma once

#include "games/chips/peel/peel_potato_scene.h"

namespace kitchen::Crunchley {

/// Adds the hose, the blower and the peeler, each switched off at the place that it flies in to.
void addPeelingTools(Node& parent, PeelPotatoScene& scene);

/// How far the peeler travels down the potato, in canvas units, and in how many seconds.
inline constexpr float strokeLength = 400, strokeSeconds = 0.55f;

} // namespace kitchen::Crunchley

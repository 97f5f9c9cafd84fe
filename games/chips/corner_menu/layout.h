#pragma once

#include "framework/widgets/widgets.h"
#include "games/chips/corner_menu/settings_menu.h"

namespace kitchen::Crunchley {

/// What every scene of this game has in its top corners: the menu with its pop-ups, and the scene's Next button.
SettingsMenu& addCornerButtons(const SceneFrame& frame, ChipsScene& scene);

} // namespace kitchen::Crunchley

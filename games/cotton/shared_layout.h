#pragma once

#include "framework/widgets/widgets.h"

namespace kitchen::Whirlby {

// Where the parts of a finished cotton candy are, in both scenes; canvas units.
inline constexpr Vec2 gripPlace{0, -308}, cottonPlace{0, 122}, bowPlace{0, -215}, standPlace{0, -520};

/// The fairground, with the cotton-candy game's services and the hub's curtain.
SceneFrame beginCottonScene(Node& root);
/// The pot that the stick stands in, with its shadow.
Node& addStand(Node& parent);
/// A few words across the top of the screen.
void addTitle(Node& parent, std::string text);

} // namespace kitchen::Whirlby

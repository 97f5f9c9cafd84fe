#pragma once

#include <span>

#include "baked/art/common/decorations.h"
#include "framework/widgets/scene_frame.h"

namespace kitchen {

/// Fruits, candies, nuts and pearls; the slushy game offers the first two.
inline constexpr std::span<const Art> decorationSets[]{
    art::common::decorations::fruits, art::common::decorations::candies, art::common::decorations::nuts,
    art::common::decorations::pearls};

/// "Tabs": a row of round buttons, "ButtonSet0" and on, for the first `count` sets. It stands on a strip of choices
/// at the bottom of `parent`. `onChoose` gets the set's number.
Node& decorationTabs(Node& parent, int count, const std::function<void(int)>& onChoose);

} // namespace kitchen

#pragma once

#include "common/freezer/freezer.h"

namespace kitchen {

/// From the freezer's origin, the middle of its compartment: the shelf that things stand on, and its feet.
inline constexpr float freezerShelf = -130, freezerFeet = -262;

/// "Freezer", standing open: x from -260 to 370 with its door, and 310 high above its origin. The compartment is 380
/// by 330, and what is in it is a child of "MoldHolder2", which lies at the origin. Park it beyond x = ±900.
Freezer& addFreezer(Node& parent, Vec2 at);

} // namespace kitchen

#pragma once

#include "engine/engine.h"

namespace kitchen::Frostwick {

/// The rectangle round the middle of the cup's body that `FinishedCupSprite` shows. That picture is the cup's near
/// wall alone and is laid over the slush, so it must be see-through wherever the child has put nothing.
inline constexpr Vec2 cupFrontSize{480, 600};
/// From the middle of the cup's body down to its foot.
inline constexpr float cupFoot = -256;

} // namespace kitchen::Frostwick

#pragma once

#include "engine/input/pointer_router.h"
#include "engine/scene/stage.h"

namespace kitchen::Frostwick {

/// For the rest of the scene, a finger must travel this far before it drags.
inline void setDragThreshold(Stage& stage, float centimetres) {
    constexpr float inchToCm = 2.54f;
    stage.pointer().dragThreshold = int(centimetres * stage.screen.dotsPerInch() / inchToCm);
}

} // namespace kitchen::Frostwick

#pragma once

#include "common/taps/tap_target.h"

namespace kitchen::Icecream {

/// "DishFruits" pours the bowl on the same node; "Refrigerator" and "Plug" are sent with "NextPhase".
class ItemAction final : public TapTarget {
    bool act() override;
};

} // namespace kitchen::Icecream

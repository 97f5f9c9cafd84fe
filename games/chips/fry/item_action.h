#pragma once

#include "common/taps/tap_target.h"

namespace kitchen::Crunchley {

/// The fryer's plug: "Plug" is sent with "NextPhase".
class ItemAction final : public TapTarget {
    bool act() override { return report("Plug"); }
};

} // namespace kitchen::Crunchley

#pragma once

#include "games/chips/peel/rubbing_tool.h"

namespace kitchen::Crunchley {

/// Blows the drops off the potato.
class AirBlower final : public RubbingTool {
public:
    AirBlower() : RubbingTool(0.2f) {}

    /// The stream of air; starts switched off.
    Ref<Node> animAir;

private:
    void switchOn() override;
    void switchOff() override;
    void hitPotato() override;
};

} // namespace kitchen::Crunchley

#pragma once

#include "games/chips/peel/rubbing_tool.h"

namespace kitchen::Crunchley {

/// Washes the dirt off the potato.
class WaterHose final : public RubbingTool {
public:
    WaterHose() : RubbingTool(0.5f) {}

    /// Has the states "default" and "clean".
    Ref<Animator> animWater;
    /// The jets that splash off the potato.
    std::vector<Ref<Particles>> psWaterDrops;

    void stopJets();

private:
    void switchOn() override;
    void switchOff() override;
    void hitPotato() override;
    void missPotato() override { stopJets(); }

    /// The jets are playing.
    bool bWashing = false;
};

} // namespace kitchen::Crunchley

#pragma once

#include "games/chips/machines/machine_scene.h"

namespace kitchen::Crunchley {

/// "AddSpices": each turn seasons four bowls of chips.
class AddSpicesScene final : public MachineScene {
public:
    AddSpicesScene() : MachineScene("PackingMachine", 4) {}

    std::array<Color, flavours> spiceColor;
    /// The spice on each bowl.
    std::array<Ref<Image>, 4> ImageOnChips;

    /// An event of the machine's animation: bowl `ind` is under the shaker.
    void SpiceOnChipsAnimation(int ind) { start(CSpiceOnChipsAnimation(ind)); }

private:
    void onStart() override { start(arrive()); }
    Sequence arrive();
    Sequence work() override;
    void logMistake(int btnNO) const override;
    Sequence CSpiceOnChipsAnimation(int ind);
};

} // namespace kitchen::Crunchley

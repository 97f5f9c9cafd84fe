#pragma once

#include "games/chips/machines/machine_scene.h"

namespace kitchen::Crunchley {

/// "PackingMachine": each turn fills three bags.
class PackingMachineScene final : public MachineScene {
public:
    PackingMachineScene() : MachineScene("ShelvesScene", 3) {}

    std::array<Art, flavours> SpritesBags;
    std::array<Ref<Image>, 3> ImageBags;

    // Events of the machine's animation.
    void BagInPositionAnimation() { psSpice->play(); }
    void BagFullAnimation(int ind);

private:
    void onStart() override { start(arrive()); }
    Sequence arrive();
    void drawTask() override;
    Sequence work() override;
};

} // namespace kitchen::Crunchley

#pragma once

#include "common/cutting/slice_bowl.h"
#include "games/slushy/slushy_scene.h"

namespace kitchen::Frostwick {

/// "CutFruit1": the child cuts the fruit of the flavour that is being refilled, and the game goes on by itself.
class CutFruitScene final : public SlushyScene {
public:
    CutFruitScene() { homeStopsTime = true; }

    Ref<CuttingBoard> board;
    Ref<SliceBowl> bowl;

    void fruitDone() { start(LevelCompleted()); }
    /// This scene alone leaves without an interstitial.
    void ButtonHomeYesClicked() override { leaveForChooser(); }

private:
    void onStart() override { start(arrive()); }

    Sequence arrive();
    Sequence LevelCompleted();

    /// From 0.
    int selectedFruit = 0;
};

} // namespace kitchen::Frostwick

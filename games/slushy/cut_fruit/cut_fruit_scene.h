#pragma once

#include "common/cutting/cutting_board.h"
#include "games/slushy/slushy_scene.h"

namespace kitchen::Frostwick {

/// "CutFruit1": the child cuts the fruit of the flavour that is being refilled, and the game goes on by itself.
class CutFruitScene final : public SlushyScene {
public:
    CutFruitScene() { homeStopsTime = true; }

    Ref<CuttingBoard> board;

    void fruitDone() { start(LevelCompleted()); }
    /// This scene alone leaves without an interstitial.
    void ButtonHomeYesClicked() override { leaveForChooser(); }

private:
    void onStart() override { start(arrive()); }

    Sequence arrive();
    Sequence LevelCompleted();
};

} // namespace kitchen::Frostwick

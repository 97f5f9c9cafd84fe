#pragma once

#include "common/cutting/cutting_board.h"
#include "games/chips/chips_scene.h"

namespace kitchen::Crunchley {

/// "CutPotato": the child slices every potato from the garden.
class CutPotatoScene final : public ChipsScene {
public:
    CutPotatoScene() : ChipsScene("FryChips") {}

    Ref<CuttingBoard> board;

    void lastPotatoDone();

private:
    void onStart() override { start(arrive()); }
    Sequence arrive();
};

} // namespace kitchen::Crunchley

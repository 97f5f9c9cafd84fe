#pragma once

#include "games/chips/chips_scene.h"
#include "games/chips/drag/drag_item.h"

namespace kitchen::Crunchley {

/// "ShelvesScene": the bags come in pairs, in any order, and each goes on the shelf that shows its flavour.
class ShelvesScene final : public ChipsScene {
public:
    static constexpr int bagCount = 16;

    ShelvesScene() : ChipsScene("SelectScene", Interstitial::Never) {
        receive("ChipsShelve", &ShelvesScene::ChipsShelve);
    }

    /// Each is disabled until its pair has landed, and gone once its bag is on a shelf.
    std::array<Ref<DragItem>, bagCount> ChipsBags;
    /// Where a pair lands.
    std::array<Ref<Node>, 2> EndPos;

    int BagsInPlace = 0;

private:
    void onStart() override { start(arrive()); }
    Sequence arrive();
    Sequence ShowChipsBag();
    void ChipsShelve();
    int& turn() const { return stage().shared<DragTurn>().OneItemEnabledNo; }
};

} // namespace kitchen::Crunchley

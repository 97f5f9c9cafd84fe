#pragma once

#include "common/freezer/freezer.h"
#include "games/slushy/ice/drag_item.h"
#include "games/slushy/ice/shelf_scroller.h"
#include "games/slushy/slushy_scene.h"

namespace kitchen::Frostwick {

/// "MakeIce1": the child picks a mould, pours water into each of its cells and freezes it.
class MakeIceScene final : public SlushyScene {
public:
    // The values of `DragItem::ItemNo`.
    static constexpr int pitcherNo = 1, moldNo = 2;

    MakeIceScene() { receive("NextPhase", &MakeIceScene::NextPhase); }

    /// On the node that holds the whole shelf.
    Ref<ShelfScroller> shelf;
    Ref<Node> ButtonScrollPrev, ButtonScrollNext;
    /// The mould's place on the counter, in the freezer, and when its ice is shown.
    Ref<Node> MoldEndPosition, MoldEndPosition2, MoldEndPosition3;
    Ref<DragItem> PitcherDragItem;
    Ref<Freezer> freezer;
    Ref<Node> PitcherEndPosition, FreezerEndPosition;

    /// 1 while the child may choose a mould, 2 once one is chosen.
    int phase = 0;
    /// Its children are its cells; each holds its water and then its ice.
    Ref<Node> SelectedMold;

    /// A finger lifted from a mould without having dragged the shelf. Moulds count from 1.
    void ScrollRectSelectMold_ButtonUp(Ref<Node> mold, int number);

private:
    static constexpr float dragThresholdCM = 0.9f;

    void onCreate() override;
    void onStart() override { start(arrive()); }

    Sequence arrive();
    Sequence NextPhase(int next);
    Sequence rollShelfIn();
    Sequence bringMold();
    Sequence bringFreezer();
    Sequence freeze();
    Sequence LevelCompleted();
    void showArrows(bool shown);
};

} // namespace kitchen::Frostwick

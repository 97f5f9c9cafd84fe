/*
 * Runs the scene as a chain of numbered phases. Phase 1 rolls the shelf in and lets the child pick
 * a mould, phase 2 brings it to the counter and frees the pitcher, phase 4 swaps the pitcher for
 * the freezer, and phase 5 freezes the water and ends the scene. A tap starts phase 2, while
 * phases 4 and 5 arrive as "NextPhase" messages from the dragged items. The shared item number
 * decides at each point which of the two may be dragged.
 */
#include "games/slushy/ice/make_ice_scene.h"

#include "common/motion/flight.h"
#include "games/slushy/drag_threshold.h"

namespace kitchen::Frostwick {

void MakeIceScene::onCreate() {
    // The last visit may have been left with the pitcher allowed.
    DragItem::OneItemEnabledNo(stage()) = 0;
    requestInterstitialOnVivo();
}

Sequence MakeIceScene::arrive() {
    setDragThreshold(stage(), dragThresholdCM);
    showArrows(false);
    shelf->scrollRect->setHorizontalPosition(1);
    transition().ShowScene();
    co_await seconds(0.2f);
    // Runs beside this sequence: the shelf needs 1 second to settle, and the hint comes up after
    // 0.8.
    start(NextPhase(1));
    co_await seconds(0.8f);
    tutorial().ShowTutorial(0);
    requestBanner();
}

void MakeIceScene::showArrows(bool shown) {
    shelf->setEnabled(shown);
    ButtonScrollPrev->setActive(shown);
    ButtonScrollNext->setActive(shown);
}

Sequence MakeIceScene::NextPhase(int next) {
    if (next == 1) co_await rollShelfIn();
    if (next == 2) co_await bringMold();
    if (next == 4) co_await bringFreezer();
    if (next == 5) co_await freeze();
}

Sequence MakeIceScene::rollShelfIn() {
    co_await seconds(0.5f);
    co_await tween(0.5f, [&](float t) { shelf->scrollRect->setHorizontalPosition(1 - t); });
    phase = 1;
    showArrows(true);
}

void MakeIceScene::ScrollRectSelectMold_ButtonUp(Ref<Node> mold, int number) {
    if (phase != 1) return;
    record().selectedMold = number - 1;
    SelectedMold = mold;
    mold->setParent(*MoldEndPosition);
    start(NextPhase(2));
    sounds().Play_Sound(Sound::MoldSelected);
    showArrows(false);
}

Sequence MakeIceScene::bringMold() {
    phase = 2;
    tutorial().StopTutorial();
    // The mould already hangs under its end marker, so this is an offset from it and the flight
    // ends at zero.
    const Vec2 from = SelectedMold->position;
    // The shelf rolls away, and the mould gathers speed with it.
    float rolled = shelf->scrollRect->horizontalPosition();
    // The scroll position doubles as the speed. From 0 the flight takes about 1.4 seconds; from 1
    // it takes 0.75, as the speed stops growing at 1.5. The alpha falls below 1 only in the second
    // half.
    for (float t = 0; t < 1 || rolled < 1;) {
        if (rolled < 1.5f) rolled += frameTime();
        t = std::min(t + frameTime() * rolled, 1.0f);
        shelf->scrollRect->setHorizontalPosition(rolled);
        shelf->node().alpha = 2 * (1 - t);
        SelectedMold->position = alongArc(from, {}, 500, t);
        SelectedMold->setScale(1 + 0.5f * t);
        co_await nextFrame();
    }
    shelf->node().setActive(false);
    PitcherDragItem->TargetPoint = SelectedMold->children();
    DragItem::OneItemEnabledNo(stage()) = pitcherNo;
    tutorial().ShowTutorial(1);
}

Sequence MakeIceScene::bringFreezer() {
    constexpr float lift = 5;
    PitcherDragItem->setEnabled(false);
    co_await fly(PitcherDragItem->node(), {.to = PitcherEndPosition->worldPosition(), .lift = lift});
    PitcherDragItem->node().destroy();
    co_await seconds(1);

    DragItem::OneItemEnabledNo(stage()) = moldNo;
    co_await freezer->flyTo(FreezerEndPosition->worldPosition(), lift);
    // The mould becomes draggable only now, with itself as the test point and the marker in the
    // freezer as its one target.
    auto& mold = SelectedMold->add<DragItem>();
    mold.TestPoint = SelectedMold;
    mold.TargetPoint = {MoldEndPosition2};
    mold.bTestOnlyOnEndDrag = false;
    mold.ItemNo = moldNo;
    mold.testDistance = 1.9f;
    mold.animationType = "Mold";
    tutorial().ShowTutorial(2);
}

Sequence MakeIceScene::freeze() {
    SelectedMold->get<DragItem>().destroy();
    co_await freezer->shut(0.3f);
    co_await seconds(2.7f);
    for (Ref<Node> cell : SelectedMold->children()) {
        cell->child("Ice").setActive(true);
        cell->child("Water").setActive(false);
    }
    co_await seconds(2);
    freezer->open();
    co_await seconds(1);

    // Out in front of the door.
    SelectedMold->setParent(*MoldEndPosition3);
    const Vec2 from = SelectedMold->position, flattened = SelectedMold->scale;
    co_await tween(1, [&](float t) {
        SelectedMold->position = lerp(from, {}, t);
        SelectedMold->scale = lerp(flattened, Vec2(1.8f), t);
    });
    co_await LevelCompleted();
}

Sequence MakeIceScene::LevelCompleted() {
    blocker().SetBlockAll(true);
    celebrate();
    co_await seconds(3);
    // This also stops the present sequence, so it has to come last.
    moveOnTo("CutFruit1");
}

} // namespace kitchen::Frostwick

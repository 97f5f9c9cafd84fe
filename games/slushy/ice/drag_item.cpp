/*
 * Carries out what follows a snap in the ice scene: the pitcher glides to its cell and pours for
 * 1.4 seconds, while the mould goes into the freezer and then tells the camera to begin phase 5.
 */
#include "games/slushy/ice/drag_item.h"

namespace kitchen::Frostwick {

int& DragItem::OneItemEnabledNo(Stage& stage) {
    struct Turn {
        int itemNo = 0;
    };
    // Both items and the scene share this one number, which starts at 0 and so matches neither
    // item.
    return stage.shared<Turn>().itemNo;
}

void DragItem::OnBeginDrag(const PointerEvent& event) {
    for (const char* step : {"111222", "131313", "1818"}) log::debug("{}", step);
    SnappingItem::OnBeginDrag(event);
    log::debug("{}{} {}", bDrag ? "1111:   " : "2222:   ", oneItemEnabledNo(), ItemNo);
}

void DragItem::onMoveBack() {
    for (const char* step : {"2020", "101010", "999", "141414"}) log::debug("{}", step);
}

Sequence DragItem::actAt(Ref<Node> target) {
    if (animationType == "PitcherFillMold" && animator) {
        co_await glideTo(target);
        animator->play("PitcherFillMold");
        co_await seconds(0.5f);
        sounds().Play_Sound(Sound::WaterSound);
        co_await seconds(0.9f);
    } else if (animationType == "Mold") {
        co_await goIntoFreezer(target, {0.7f, 0.35f});
        stage().camera().offer("NextPhase", 5);
    }
}

} // namespace kitchen::Frostwick

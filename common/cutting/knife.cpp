#include "common/cutting/knife.h"

#include "common/cutting/cutting_board.h"

namespace kitchen {

void Knife::OnBeginDrag(const PointerEvent& event) {
    bDrag = bEnableDrag;
    diffPos = node().worldPosition() - event.world;
}

void Knife::OnDrag(const PointerEvent& event) {
    // The knife outruns the finger, so that a short arm's stroke is enough.
    constexpr float gearing = 1.4f;
    bDrag &= bEnableDrag;
    if (bDrag) board->MoveKnife(diffPos.y + gearing * event.world.y);
}

} // namespace kitchen

#include "games/chips/peel/rubbing_tool.h"

#include "games/chips/drag/potato_at.h"

namespace kitchen::Crunchley {

void RubbingTool::retire() {
    putDown();
    destroy();
}

void RubbingTool::OnBeginDrag(const PointerEvent&) {
    if (bIskoriscen || bDrag) return;
    grab();
    callEvery("TestTarget", 0, period_, [this] { TestTarget(); });
    switchOn();
}

void RubbingTool::OnEndDrag(const PointerEvent&) {
    if (std::exchange(bDrag, false)) putDown();
}

void RubbingTool::onFrame() {
    if (!bDrag) return;
    // It has no way home, so it must never be left where it cannot be picked up again.
    const Vec2 corner = stage().screen.canvasSize() / (2 * canvasPerWorld);
    follow(glm::clamp(pointerGoal(), -corner, corner));
}

void RubbingTool::putDown() {
    cancelCall("TestTarget");
    switchOff();
}

void RubbingTool::TestTarget() {
    if (!bIskoriscen) potatoAt(*TestPoint) ? hitPotato() : missPotato();
}

} // namespace kitchen::Crunchley

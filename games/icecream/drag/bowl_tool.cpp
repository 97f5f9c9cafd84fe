/*
 * Steers a dragged tool by its tip instead of its origin, so that the bowl's limits act on the
 * tip.
 */
#include "games/icecream/drag/bowl_tool.h"

namespace kitchen::Icecream {

bool BowlTool::tipIsInBowl() const {
    const Vec2 tip = TestPoint->worldPosition();
    const Vec2 topLeft = LimitTopLeft->worldPosition(), bottomRight = LimitBotomRight->worldPosition();
    return tip.x > topLeft.x && tip.x < bottomRight.x && tip.y > bottomRight.y && tip.y < topLeft.y;
}

void BowlTool::followWithinBowl() {
    const Vec2 diffTP = node().worldPosition() - TestPoint->worldPosition();
    Vec2 tip = pointerGoal() - diffTP;
    if (bInBowl) {
        constexpr float slack = 0.01f;
        const Vec2 topLeft = LimitTopLeft->worldPosition(), bottomRight = LimitBotomRight->worldPosition();
        // The slack leaves tiny overshoots alone: with the left edge at 2, a tip at 1.995 stays
        // and one at 1.9 is put back to 2.
        if (tip.x < topLeft.x - slack) tip.x = topLeft.x;
        if (tip.x > bottomRight.x + slack) tip.x = bottomRight.x;
        if (tip.y < bottomRight.y + slack) tip.y = bottomRight.y;
    }
    follow(tip + diffTP);
}

} // namespace kitchen::Icecream

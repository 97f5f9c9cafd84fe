#pragma once

#include "common/motion/draggable.h"

namespace kitchen::Icecream {

/// Something that is dipped into a bowl: once its tip is in, it can only come out over the top.
class BowlTool : public Draggable {
public:
    /// The tip.
    Ref<Node> TestPoint;
    /// The corners of the room that the tip has in the bowl.
    Ref<Node> LimitTopLeft, LimitBotomRight;
    /// The tool's parent while it is in, behind the bowl's front.
    Ref<Node> BowlParent;

    bool bInBowl = false;
    bool bMovingBack = false;

protected:
    bool tipIsInBowl() const;
    /// One frame's step after the finger, held by the bowl's sides and bottom.
    void followWithinBowl();

    Vec2 StartPosition{};
    Ref<Node> ParentOld;
};

} // namespace kitchen::Icecream

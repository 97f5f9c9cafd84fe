#pragma once

#include "common/motion/draggable.h"

namespace kitchen {

/// Something that stands on the worktop: its shadow goes when it is lifted, and comes back as it lands.
class ShadowedDraggable : public Draggable {
public:
    /// May be empty.
    Ref<Image> Shadow;
    /// "Used": it has done its work and cannot be dragged again.
    bool bIskoriscen = false;
    bool bMovingBack = false;

    Sequence HideShadow();
    Sequence ShowShadow();

protected:
    /// Half a second to `StartPosition`, and then back below `ParentOld`.
    Sequence flyHome();

    Vec2 StartPosition{};
    Ref<Node> ParentOld;

private:
    void setShadow(float alpha);
};

} // namespace kitchen

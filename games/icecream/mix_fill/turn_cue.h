#pragma once

#include "games/icecream/drag/drag_item.h"

namespace kitchen::Icecream {

/// Has an ingredient's animator "Beckon" while it stands there and is the one to take.
class TurnCue final : public Component {
    void onFrame() override {
        const DragItem& item = node().get<DragItem>();
        const bool due = DragItem::OneItemEnabledNo(stage()) == item.ItemNo && !item.bDrag && !item.bMovingBack;
        if (item.animator->getBool("bDue") != due) item.animator->setBool("bDue", due);
    }
};

} // namespace kitchen::Icecream

#pragma once

#include "engine/engine.h"

namespace kitchen {

class CuttingBoard;

/// Turns a vertical drag into the strokes on its board. The node's origin is the tip.
class Knife final : public Component, public DragHandler {
public:
    Ref<CuttingBoard> board;
    /// Set by the board. A drag that finds it off is void until the finger lifts.
    bool bEnableDrag = false;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { bDrag = false; }

private:
    Vec2 diffPos{};
    bool bDrag = false;
};

} // namespace kitchen

#pragma once

#include "engine/engine.h"

namespace kitchen {

class CuttingScene;

/// Turns a vertical drag into the strokes of its scene. The node's origin is the tip.
class Knife final : public Component, public DragHandler {
public:
    Ref<CuttingScene> scene;
    /// Set by the scene. A drag that finds it off is void until the finger lifts.
    bool bEnableDrag = false;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { bDrag = false; }

private:
    Vec2 diffPos{};
    bool bDrag = false;
};

} // namespace kitchen

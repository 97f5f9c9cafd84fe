#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/node.h"

namespace kitchen {

/// Turns the pointer's state into presses, clicks and drags on the nodes under it.
class PointerRouter final {
public:
    explicit PointerRouter(Stage& stage) : stage_(stage) {}

    /// Pixels that the pointer must travel before a drag begins. Each scene starts with the default.
    int dragThreshold = defaultDragThreshold;

    /// The node of the top-most touchable picture at a screen position, or null.
    Node* hit(Vec2 pixel) const;
    void dispatch();
    void reset() { dragThreshold = defaultDragThreshold; }

private:
    static constexpr int defaultDragThreshold = 10;

    void press(const PointerEvent& event);
    void move(PointerEvent event);
    void release(const PointerEvent& event);

    Stage& stage_;
    Ref<Node> pressed_, clicked_, dragged_;
    Vec2 pressPixel_{}, lastPixel_{};
    bool dragging_ = false, slidOff_ = false;
};

} // namespace kitchen

#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/node.h"

namespace kitchen {

/// Lets a finger slide `content`, a child, within the node's rectangle; let go, it coasts. It stops at the ends.
class ScrollView final : public Component, public DragHandler {
public:
    Ref<Node> content;
    bool horizontal = true, vertical = false;
    /// Canvas units per second.
    Vec2 velocity{};

    /// 0 shows the content's left end and 1 its right end; setting it clamps.
    float horizontalPosition() const;
    void setHorizontalPosition(float share);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }

private:
    void onLayout() override;
    void onDisable() override;
    /// The values that the content's position may take.
    Rect travel() const;
    Vec2 pointerAt(const PointerEvent& event) const;
    void slideTo(Vec2 position);

    Vec2 grab_{}, lastPosition_{};
    bool dragging_ = false;
};

} // namespace kitchen

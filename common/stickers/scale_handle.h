#pragma once

#include "common/stickers/decoration_transform.h"

namespace kitchen {

/// Passes the presses and drags of the frame's corner on to the tool.
class ScaleHandle final : public Component, public PressHandler, public DragHandler {
public:
    explicit ScaleHandle(DecorationTransform& tool) : tool_(tool) {}

    void OnPointerDown(const PointerEvent&) override { tool_->ButtonScale_PointerDown(); }
    void OnDrag(const PointerEvent& event) override { tool_->ButtonScale_PointerDrag(event); }

private:
    Ref<DecorationTransform> tool_;
};

} // namespace kitchen

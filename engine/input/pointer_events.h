#pragma once

#include "engine/core/math.h"

namespace kitchen {

struct PointerEvent {
    /// Where the pointer is, in screen pixels and in world units.
    Vec2 pixel, world;
    /// Pixels moved since the frame before.
    Vec2 delta;
    bool dragging = false;
};

// A component takes pointer events by deriving from these too. Each kind of event goes to the nearest node, at or
// above the touched picture, that has a live handler for it.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also sent when a drag on another node takes the press over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger slid off, still down.
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    virtual void OnClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// At most once a frame, and only when the pointer moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

} // namespace kitchen

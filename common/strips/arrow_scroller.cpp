#include "common/strips/arrow_scroller.h"

namespace kitchen {

void ArrowScroller::MenuChanged() {
    const float row = scrollRect->content->rect().width;
    // A row shorter than the view has no travel, and must not get a speed that points backwards.
    speed = row * 0.35f / (std::max(row - scrollRect->node().rect().width, 0.0f) + 1);
}

void ArrowScroller::hold(float direction) {
    sounds().Play_Sound(arrowSound);
    inertia = 0;
    held_ = direction;
}

void ArrowScroller::letGo(float direction) {
    held_ = 0;
    inertia = direction * speed;
}

void ArrowScroller::scroll(float velocity) {
    scrollRect->setHorizontalPosition(scrollRect->horizontalPosition() + frameTime() * velocity);
}

void ArrowScroller::onFrame() {
    const float velocity = held_ != 0 ? held_ * speed : inertia;
    if (held_ == 0 && std::abs(inertia) <= 0.05f) return;
    const float position = scrollRect->horizontalPosition();
    if (velocity < 0 ? position > 0 : position < 1) {
        scroll(velocity);
        inertia *= 0.95f;
    } else {
        // Kept, it would tug the row back to this end at the next swipe.
        inertia = 0;
    }
}

} // namespace kitchen

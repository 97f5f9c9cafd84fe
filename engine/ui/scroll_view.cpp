/*
 * Moves `content` by drag and by leftover speed. While a drag lasts, the pointer sets the position
 * and `onLayout` measures the velocity from it; afterwards `onLayout` spends that velocity. Both
 * go through `slideTo`, which keeps the position inside `travel`.
 */
#include "engine/ui/scroll_view.h"

namespace kitchen {
namespace {
/// The share of its speed that coasting content has left after a second.
constexpr float speedKept = 0.135f;
} // namespace

Rect ScrollView::travel() const {
    const Rect view = node().rect(), shown = content->toParent().bounds(content->rect());
    const Vec2 flushLow = content->position + view.low() - shown.low();
    const Vec2 spare = shown.size() - view.size();
    // Content smaller than the view rests in its middle.
    const Vec2 high = flushLow - glm::min(spare, 0.0f) / 2.0f;
    // Content 300 wider than the view may move from `flushLow` - 300 to `flushLow`; content 40
    // narrower gets the single value `flushLow` + 20.
    return Rect::between(high - glm::max(spare, 0.0f), high);
}

float ScrollView::horizontalPosition() const {
    const Rect range = travel();
    return range.width > 0 ? clamp01((range.high().x - content->position.x) / range.width) : 0;
}

void ScrollView::setHorizontalPosition(float share) {
    const Rect range = travel();
    content->position.x = lerp(range.high().x, range.x, share);
    velocity.x = 0;
}

Vec2 ScrollView::pointerAt(const PointerEvent& event) const {
    return node().toCanvas().inverse()(event.world * canvasPerWorld);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    lastPosition_ = content->position;
    // Keeping the offset from the pointer stops the content from jumping to the finger on the
    // first move.
    grab_ = content->position - pointerAt(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (dragging_) slideTo(pointerAt(event) + grab_);
}

void ScrollView::slideTo(Vec2 position) {
    const Rect range = travel();
    const Vec2 allowed = glm::clamp(position, range.low(), range.high());
    if (horizontal) content->position.x = allowed.x;
    if (vertical) content->position.y = allowed.y;
}

void ScrollView::onLayout() {
    if (!content) return;
    if (dragging_) {
        const Vec2 moved = content->position - std::exchange(lastPosition_, content->position);
        velocity = lerp(velocity, moved / frameSeconds, 10 * frameSeconds);
    } else if (velocity != Vec2{}) {
        velocity *= std::pow(speedKept, frameSeconds);
        const Vec2 goal = content->position + velocity * frameSeconds;
        slideTo(goal);
        // An axis that missed its goal has met an end or is switched off, so its speed is dropped.
        for (int axis : {0, 1})
            if (content->position[axis] != goal[axis] || std::abs(velocity[axis]) < 1) velocity[axis] = 0;
    }
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity = {};
}

} // namespace kitchen

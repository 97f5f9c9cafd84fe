/*
 * Finds the front-most touchable picture under the pointer and sends presses, clicks and drags to
 * the nearest live handlers at or above it. The targets are picked on press and held as Refs until
 * release, so events still reach them when the pointer wanders off, and go nowhere once they are
 * destroyed. `dispatch` reads the state that Input::beginFrame leaves, so it has to run after
 * that.
 */
#include "engine/input/pointer_router.h"

#include "engine/scene/stage.h"
#include "engine/ui/graphic.h"

namespace kitchen {
namespace {

// Searches the last child first, and children before the node's own graphics. A zero scale is
// skipped because such a map has no inverse.
Node* topMostAt(Node& node, Vec2 pointInParent) {
    if (!node.active() || !node.catchesTouches || node.scale.x == 0 || node.scale.y == 0) return nullptr;
    const Vec2 point = node.toParent().inverse()(pointInParent);
    if (node.clip == Clipping::None || node.rect().contains(point))
        for (int i = node.childCount(); i-- > 0;)
            if (Node* found = topMostAt(node.child(i), point)) return found;
    for (const Graphic* graphic : node.graphics())
        if (graphic->enabled() && graphic->touchable && node.rect().grown(graphic->touchMargin).contains(point))
            return &node;
    return nullptr;
}

template <class Handler>
Node* nearestWith(Node* node) {
    for (; node; node = node->parent())
        for (auto& component : node->components())
            if (component->live() && dynamic_cast<Handler*>(component.get())) return node;
    return nullptr;
}

template <class Handler>
void deliver(Ref<Node> node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // A handler may destroy the node or change its components, so both the Ref and the size are
    // checked again on each round.
    for (size_t i = 0; node && i < node->components().size(); ++i) {
        Component& component = *node->components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.live()) node->stage().guarded(component, [&] { (handler->*method)(event); });
    }
}

} // namespace

Node* PointerRouter::hit(Vec2 pixel) const {
    if (!Rect::between({0, 0}, stage_.screen.size()).contains(pixel)) return nullptr;
    return topMostAt(stage_.root(), stage_.screen.toCanvas(pixel));
}

void PointerRouter::dispatch() {
    const Input& input = stage_.input;
    const Vec2 pixel = input.pointerPixel();
    // Resetting the last pixel makes the delta zero, so landing far from the previous touch is no
    // movement.
    if (input.pointerWentDown()) pressPixel_ = lastPixel_ = pixel;
    const PointerEvent event{pixel, input.pointerWorld(), pixel - std::exchange(lastPixel_, pixel), dragging_};

    if (input.pointerWentDown()) press(event);
    if (event.delta != Vec2{}) move(event);
    if (input.pointerWentUp()) release(event);
}

void PointerRouter::press(const PointerEvent& event) {
    Node* touched = hit(event.pixel);
    pressed_ = nearestWith<PressHandler>(touched);
    clicked_ = nearestWith<ClickHandler>(touched);
    dragged_ = nearestWith<DragHandler>(touched);
    slidOff_ = false;
    deliver(pressed_, &PressHandler::OnPointerDown, event);
}

void PointerRouter::move(PointerEvent event) {
    // Exit is sent once per press; sliding back on does not rearm it.
    if (pressed_ && !slidOff_ && nearestWith<PressHandler>(hit(event.pixel)) != pressed_.get()) {
        slidOff_ = true;
        deliver(pressed_, &PressHandler::OnPointerExit, event);
    }
    // At a threshold of 10, a travel of (6, 8) is enough. From then on the press can no longer end
    // as a click.
    if (dragged_ && !dragging_ && distance(event.pixel, pressPixel_) >= float(dragThreshold)) {
        event.dragging = dragging_ = true;
        clicked_ = {};
        deliver(dragged_, &DragHandler::OnBeginDrag, event);
        // Emptying `pressed_` keeps `release` from sending a second OnPointerUp. A node that takes
        // both press and drag stays pressed until the lift.
        if (pressed_ != dragged_) deliver(std::exchange(pressed_, {}), &PressHandler::OnPointerUp, event);
    }
    if (dragging_) deliver(dragged_, &DragHandler::OnDrag, event);
}

void PointerRouter::release(const PointerEvent& event) {
    // Decided before OnPointerUp runs, since that handler may change what lies under the pointer.
    const bool isClick = clicked_ && nearestWith<ClickHandler>(hit(event.pixel)) == clicked_.get();
    deliver(pressed_, &PressHandler::OnPointerUp, event);
    if (isClick) deliver(clicked_, &ClickHandler::OnClick, event);
    if (std::exchange(dragging_, false)) deliver(dragged_, &DragHandler::OnEndDrag, event);
    pressed_ = clicked_ = dragged_ = {};
}

} // namespace kitchen

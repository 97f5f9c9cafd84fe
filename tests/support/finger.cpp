/*
 * Turns gestures into input reports, each followed by one app frame, so the game reacts to a step
 * before the next one comes. Gestures on a node first search for a point where a hit test reaches
 * it, then hand over to the gestures that take a point. The finger's place and its down flag last
 * between calls, so a move starts wherever the previous gesture ended.
 */
#include "tests/support/finger.h"

#include "engine/input/pointer_router.h"

namespace kitchen::test {

void Finger::report(Touch::Phase phase) {
    app_.stage.input.report({number_, phase, app_.stage.screen.fromWorld(at_)});
    app_.frame();
}

void Finger::press(Vec2 world) {
    lift();
    at_ = world;
    down_ = true;
    report(Touch::Phase::Began);
}

void Finger::moveTo(Vec2 world, float seconds) {
    const Vec2 from = at_;
    const int frames = std::max(int(seconds / frameSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        at_ = lerp(from, world, float(frame) / float(frames));
        report(Touch::Phase::Moved);
        // With 24 frames this comes at frame 12; with a single one, frames / 2 is 0 and it does
        // not come at all.
        if (onMoment && frame == frames / 2) onMoment();
    }
}

void Finger::lift() {
    // The flag is cleared before the frame runs, so a lift from within that frame or from onMoment
    // does nothing.
    if (!std::exchange(down_, false)) return;
    report(Touch::Phase::Ended);
    if (onMoment) onMoment();
}

void Finger::tap(Vec2 world) {
    press(world);
    app_.run(0.05f);
    lift();
}

void Finger::pressBackKey() {
    app_.stage.input.reportBackKey();
    app_.frame();
}

std::optional<Vec2> Finger::pointOn(Ref<Node> node) const {
    if (!node || !node->activeInScene()) return {};
    Stage& stage = app_.stage;
    std::optional<Vec2> found;
    node->visit([&](const Node& part) {
        if (found || std::ranges::none_of(part.graphics(), &Graphic::touchable)) return;
        // The centre is tried first, then points further out, so a partly covered node can still
        // be touched.
        for (float y : {0.5f, 0.3f, 0.7f, 0.12f, 0.88f})
            for (float x : {0.5f, 0.3f, 0.7f, 0.12f, 0.88f}) {
                const Vec2 point = part.toCanvas()(part.rect().at({x, y}));
                const Node* hit = stage.pointer().hit(stage.screen.fromCanvas(point));
                if (hit && hit->isWithin(*node)) return void(found = point / canvasPerWorld);
            }
    });
    return found;
}

bool Finger::press(Ref<Node> node) {
    const std::optional<Vec2> point = pointOn(node);
    if (point) press(*point);
    return point.has_value();
}

bool Finger::tap(Ref<Node> node) {
    const std::optional<Vec2> point = pointOn(node);
    if (point) tap(*point);
    return point.has_value();
}

bool Finger::carry(Ref<Node> item, Ref<Node> point, Vec2 target, float seconds) {
    if (!press(item) || !point) return false;
    // An item takes its grip where the drag begins, so that comes first.
    const Vec2 way = target - point->worldPosition();
    const float threshold =
        float(app_.stage.pointer().dragThreshold + 2) / app_.stage.screen.scaleFactor() / canvasPerWorld;
    // This single frame passes the drag threshold, in screen pixels turned into world units. With
    // no way to go it moves upwards, since a zero vector cannot be normalized.
    moveTo(at_ + (length(way) > 0 ? glm::normalize(way) : Vec2{0, 1}) * threshold, frameSeconds);
    // The grip was taken at the place just reached, so the whole way is still to go from there.
    moveTo(at_ + way, seconds);
    return true;
}

bool Finger::drag(Ref<Node> item, Ref<Node> point, Vec2 target, float seconds) {
    const bool carried = carry(item, point, target, seconds);
    if (carried) app_.run(0.4f);
    lift();
    return carried;
}

bool Finger::scrollToAndTap(Ref<Node> item) {
    Ref<Node> view = item;
    while (view && !view->find<ScrollView>()) view = view->parent();
    for (int swipes = 0; view && item && swipes < 20; ++swipes) {
        const Rect shown = view->toCanvas().bounds(view->rect());
        const float reach = shown.width * 0.3f / canvasPerWorld,
                    off = shown.centre().x / canvasPerWorld - item->worldPosition().x;
        const float before = item->worldPosition().x;
        if (std::abs(off) < reach) break;
        // The swipe starts on the far side of the centre to have room. With off 5 and reach 2, it
        // starts 2 left of the centre and moves 4 right.
        const Vec2 from = shown.centre() / canvasPerWorld - Vec2{std::copysign(reach, off), 0};
        const Node* hit = app_.stage.pointer().hit(app_.stage.screen.fromWorld(from));
        if (!hit || !hit->isWithin(*view)) return false;

        press(from);
        moveTo(from + Vec2{std::clamp(off, -2 * reach, 2 * reach), 0}, 0.25f);
        // Resting before the lift keeps the row from coasting.
        app_.run(0.45f);
        lift();
        // A row that hardly moved is at its end, so more swipes would not help; the tap is still
        // tried.
        if (item && std::abs(item->worldPosition().x - before) < 0.05f) break;
    }
    return tap(item);
}

} // namespace kitchen::test

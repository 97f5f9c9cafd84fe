/*
 * Replays queued reports into the touch list once a frame and derives the pointer from them. It
 * stops at the first report that has to wait, and the later ones wait behind it, so order is kept.
 */
#include "engine/input/input.h"

#include <utility>

namespace kitchen {

using enum Touch::Phase;

void Input::beginFrame() {
    back_ = std::exchange(backQueued_, false);
    wentDown_ = wentUp_ = false;
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Ended; });
    for (Touch& touch : touches_) touch.phase = Still;

    auto next = queue_.begin();
    while (next != queue_.end() && apply(*next)) ++next;
    queue_.erase(queue_.begin(), next);
}

bool Input::apply(const Touch& report) {
    const auto touch = std::ranges::find(touches_, report.finger, &Touch::finger);
    const bool known = touch != touches_.end();
    // A tap whose Began and Ended arrive together spans two frames: Ended waits until beginFrame
    // has turned Began into Still.
    if (known && (touch->phase == Began || touch->phase == Ended)) return false;

    if (report.phase == Began) {
        // Keeps one press's lift and the next one's landing in separate frames.
        if (wentUp_) return false;
        if (known || (!multiTouch && !touches_.empty())) return true;
        if (touches_.empty()) {
            pointerFinger_ = report.finger;
            wentDown_ = held_ = true;
        }
        touches_.push_back(report);
    } else if (!known) {
        return true;
    } else if (report.phase == Ended || report.position != touch->position) {
        *touch = report;
    }

    if (held_ && report.finger == pointerFinger_) {
        pointer_ = report.position;
        wentUp_ = report.phase == Ended;
        held_ = !wentUp_;
    }
    return true;
}

} // namespace kitchen

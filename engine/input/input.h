#pragma once

#include <span>
#include <vector>

#include "engine/core/screen.h"

namespace kitchen {

struct Touch {
    enum class Phase { Began, Moved, Still, Ended };

    /// Tells the fingers apart while they are down; the mouse is finger 0.
    int finger;
    Phase phase;
    /// Screen pixels.
    Vec2 position;
};

/// The fingers and the back key as they are in this frame. The blocker layer hides nothing from it.
class Input final {
public:
    explicit Input(Screen screen) : screen_(screen) {}

    /// While off, a finger that lands beside another is ignored until it lifts.
    bool multiTouch = true;

    // The pointer is the finger that came down first.
    bool pointerWentDown() const { return wentDown_; }
    bool pointerHeld() const { return held_; }
    bool pointerWentUp() const { return wentUp_; }
    /// Screen pixels; where it was last, while no finger is down.
    Vec2 pointerPixel() const { return pointer_; }
    Vec2 pointerWorld() const { return screen_.toWorld(pointer_); }
    std::span<const Touch> touches() const { return touches_; }
    bool backPressed() const { return back_; }

    // What the platform reports counts from the next frame on.
    void report(Touch touch) { queue_.push_back(touch); }
    void reportBackKey() { backQueued_ = true; }
    void beginFrame();

private:
    /// False if the report has to wait, since a finger lands or lifts at most once a frame.
    bool apply(const Touch& report);

    Screen screen_;
    std::vector<Touch> queue_, touches_;
    Vec2 pointer_{};
    int pointerFinger_ = 0;
    bool wentDown_ = false, held_ = false, wentUp_ = false, back_ = false, backQueued_ = false;
};

} // namespace kitchen

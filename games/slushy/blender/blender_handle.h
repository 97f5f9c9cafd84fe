#pragma once

#include "common/motion/draggable.h"

namespace kitchen::Frostwick {

/// The crank that the child turns. Only the frames in which the finger moves count as mixing.
class BlenderHandle final : public Draggable {
public:
    /// Seconds.
    static constexpr float requiredMixingTime = 10;

    /// Its children are the pieces in the jug.
    Ref<Node> ContentHoder;
    /// Laid out at its full size, with its pivot at the bottom.
    Ref<Image> imgSlush;
    /// Runs while the crank turns.
    Ref<Animator> animWhirl;
    /// Shows how to turn, until the child does.
    Ref<Node> turningHint;

    float mixingTime = 0;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { letGo(); }

private:
    static constexpr float addForceStep = 0.5f;

    void onStart() override;
    void onFrame() override;
    void onDragInterrupted() override { letGo(); }

    /// Degrees, anticlockwise from straight down.
    float angleTo(Vec2 world) const;
    void mix();
    void kick();
    void finish();
    void letGo();
    void setRunning(bool running);

    Vec2 slushRect{};
    float diffAngle = 0;
    /// The mixing time at which the pieces are next kicked.
    float addForceTime = addForceStep;
    bool turned_ = false;
};

} // namespace kitchen::Frostwick

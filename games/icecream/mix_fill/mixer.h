#pragma once

#include "games/icecream/drag/bowl_tool.h"

namespace kitchen::Icecream {

/// What the two tools and the scene share: `stage().shared<Mixing>()`.
struct Mixing {
    /// The tools may be dragged.
    bool bEnabled = false;
    /// The base is being stirred in this frame.
    bool bMixBowl = false;
    /// The tool that was taken last is the hand mixer.
    bool bHandMixer = false;
};

/// The hand mixer, which mixes while it is in the bowl, or the whisk, which must also move sideways.
class Mixer final : public BowlTool {
public:
    /// The hand mixer's alone: it runs while the tool is held.
    Ref<Animator> animMixer;
    /// In the hand, the tool grows by this and leans by so many degrees.
    float EndScaleFactor = 1.4f;
    float DragRotation = 0;

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void TestTarget();
    void EndMixing();

private:
    void onStart() override;
    void onFrame() override;
    void onDragInterrupted() override { letGo(); }

    Mixing& mixing() const { return stage().shared<Mixing>(); }
    void letGo();
    Sequence MoveBack();

    Vec2 StartScale{};
    float StartRotation = 0;
    /// The pointer's, in the frame before.
    float x = 0;
};

} // namespace kitchen::Icecream

#pragma once

#include "engine/physics/collider.h"
#include "framework/framework.h"

namespace kitchen::Whirlby {

/// The stick that is stirred round the machine. Cotton grows on it for as long as the finger keeps moving; when it is
/// complete it flies to where it is decorated, and sends the camera "AddCottonFinished".
class CottonStick final : public GameComponent, public DragHandler {
public:
    /// The stick, which carries a collider, and the ghost of it that the hint moves.
    Ref<Image> Stick, HintStick;
    /// Switched off until there is enough cotton to see.
    Ref<Image> CottonShape;
    Ref<Animator> animCottonStick;
    /// The point, moving with the stick, that is kept within the bowl; and the stream that rises from there.
    Ref<Node> AddCottonTarget;
    Ref<Image> AddCottonImage;
    Ref<Node> DecorationsHolder;

    /// The cotton's size; it is complete at 1.
    float percent = 0.3f;
    bool bFinished = false;

    void StartTutorial();
    /// Makes the stick ready, and plays the hint again in 9 s unless it has been dragged by then.
    void TutorialCottonStickAnimationFinished();

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override { release(); }

private:
    /// One channel of the cycling colour, which goes to and fro between 5 and 255.
    struct Channel {
        int value, step = 5;
        float advance();
    };

    void onFrame() override;
    void follow();
    void grow();
    void release();
    Sequence AddCottonFinished();
    Collider& collider() const { return Stick->node().get<Collider>(); }

    bool bEnableDrag = true, bDrag = false, bTutorial = false;
    /// The finger has moved lately, so cotton may grow.
    bool bAddCotton = false;
    /// Seconds since the finger last moved.
    float timeStop = 0;
    Channel r{0}, g{120}, b{240};
};

} // namespace kitchen::Whirlby

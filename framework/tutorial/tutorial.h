#pragma once

#include "framework/services.h"
#include "framework/tutorial/hints.h"

namespace kitchen {

/// The hand that points at the next thing to do, and does so again every few seconds until it is stopped.
/// Its node's origin is the fingertip.
class Tutorial final : public GameComponent {
public:
    /// The hand, and the holder that fades it.
    Ref<Animator> animTutorial, animTutorialHolder;
    /// By marker number: where a tap or a slide begins, and where a slide ends. The hand takes the start's scale.
    std::vector<Ref<Node>> tutStartPos, tutEndPos;

    /// Shows the scene's hint `n`; one that the scene does not have does nothing.
    void ShowTutorial(int n);
    void StopTutorial();
    void ShowPointerAndTapOnPosition(int tutorialPhase, float delay = 0) {
        show({Hint::Kind::Tap, tutorialPhase, delay});
    }
    void ShowPointerAndMoveToPosition(int tutorialPhase, float delay = 0) {
        show({Hint::Kind::Slide, tutorialPhase, delay});
    }
    /// Puts the hand away if it is out, and shows the last hint again if not.
    void SwitchState();
    void ShowPointer();
    void HidePointer();

    /// The hand is out.
    bool isActive() const { return bActive; }

private:
    static constexpr float repeatTime = 3;

    void show(Hint hint);
    Sequence perform(Hint hint);
    Sequence slide(int marker);
    void tickRepetition(Hint hint);

    /// The marker of the hint shown last.
    int phase = -1;
    bool bActive = false;
    float lefttTimeToRepeat = 0;
};

} // namespace kitchen

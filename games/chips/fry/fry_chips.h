#pragma once

#include "games/chips/chips_scene.h"
#include "games/chips/fry/raw_chips.h"

namespace kitchen::Crunchley {

/// "FryChips": plug the fryer in, switch it on, and switch it off while the chips are golden.
class FryChips final : public ChipsScene {
public:
    /// The frying progress at which the chips are done, and at which they burn.
    static constexpr float goldenFrom = 0.3f, burnedFrom = 0.75f;

    /// The golden and the burned picture are children of the raw one, which is dragged.
    struct Chip {
        Ref<RawChips> drag;
        Ref<Image> raw, golden, burned;
    };

    FryChips() : ChipsScene("AddSpices") { receive("NextPhase", &FryChips::NextPhase); }

    /// Both are within `animButtonNext`.
    Ref<Node> ButtonReplay, ButtonNext;
    Ref<Animator> animFryerNet, animEndMenu, animTray;
    /// These two do not run: they are posed at the heat and at the progress.
    Ref<Animator> animTemperatureInd, animProgress;
    std::array<Chip, 4> chips;
    std::vector<Ref<Node>> ChipsEndPos;
    Ref<Button> ButtonFryer;
    /// The switch's two faces.
    Ref<Node> switchOn, switchOff;
    /// Bubbles of warm oil, of hot oil, and round the chips. Each plays when its node comes on.
    Ref<Particles> psFrying1, psFrying2, psFrying3;
    /// Plugged in at its parent's origin.
    Ref<Node> Cable;
    /// Burned, not done, and two kinds of praise.
    std::array<Art, 4> endMessagesSprtes;
    Ref<Image> imageEndMessage;
    Ref<Node> PopUpPause;

    /// Both run from 0 to 1.
    float normalisedHeatingTime = 0, normalisedFryingTime = 0;

    bool isFrying() const override { return bFrying; }

    void NextPhase(const std::string& gameStatePhase);
    void ButtonFryerClicked();
    void ButtonReplayClicked();

    /// Holds everything that moves, and while frying opens the pause pop-up.
    void FLPauseGame();
    void ButtonUnpauseGameClicked();

private:
    /// Progress per second.
    static constexpr float fryingSpeed = 0.1f;

    void onStart() override { start(arrive()); }
    void onFrame() override;

    Sequence arrive();
    Sequence plugIn();
    void setFryer(bool on);
    void heat();
    void fry();
    Sequence InsertInOil();
    Sequence ChangeChipSpritesFried();
    Sequence ChangeChipSpritesBurned();
    Sequence FryingDone();
    void releaseChips();
    Sequence showVerdict(int message);
    Sequence serve();

    void stopSizzling();
    void PauseUI_ContinueGame();
    void enableAnimators(bool enabled);
    std::array<Ref<Particles>, 3> bubbles() const { return {psFrying1, psFrying2, psFrying3}; }
    /// Waits that long, and then for as long as the game is paused.
    Sequence wait(float time);

    int chipsColectedCount = 0;
    bool bFryerOn = false, bFrying = false;
    /// The chips look golden.
    bool bChangeImage = false;
};

} // namespace kitchen::Crunchley

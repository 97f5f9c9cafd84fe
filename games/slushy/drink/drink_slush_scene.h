#pragma once

#include "games/slushy/slushy_scene.h"

namespace kitchen::Frostwick {

/// "DrinkSlush1": the slush sinks for as long as a finger is held on the cup, which is the scene's only collider.
class DrinkSlushScene final : public SlushyScene {
public:
    /// The slush is full at y = 0 of its parent.
    Ref<Image> CupImage, SlushImage, StrawCup;
    std::span<const Art> strawSprites;
    /// Plays while the child drinks.
    Ref<Particles> psBubbles;
    /// Offers the same slushy again.
    Ref<Node> PopUpReply;

    void ButtonReplayClicked();
    void ButtonNextClicked();

private:
    void onCreate() override { requestInterstitialOnVivo(); }
    void onStart() override { start(arrive()); }
    void onFrame() override;

    Sequence arrive();
    void setDrinking(bool drinking);
    void sip();
    void ShowPopUpReply();
    Sequence LevelCompleted();

    bool bEnableDrink = false, bDrink = false;
};

} // namespace kitchen::Frostwick

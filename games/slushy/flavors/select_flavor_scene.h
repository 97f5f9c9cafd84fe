#pragma once

#include "games/slushy/flavors/fill_cup.h"
#include "games/slushy/slushy_scene.h"

namespace kitchen::Frostwick {

/// "SelectFlavor1": the slush machine. An empty container sends the child away to make more, and is refilled when
/// the child is back.
class SelectFlavorScene final : public SlushyScene {
public:
    SelectFlavorScene();

    Ref<Animator> animBG, animCup;
    Ref<SlushyFlavorsSlider> SlushSlider;

    void ButtonHomeYesClicked() override;

    // The events of a refill's animations, in their order.
    void FillSlushContainer() { start(WaitToFillSlushContainer()); }
    void FlavorContainerStartFilling() { sounds().Play_Sound(Sound::FillFlavor); }
    void FlavorContainerEndFilling() { sounds().Stop_Sound(Sound::FillFlavor); }
    void FillSlushContainerFinished();
    void SelectFlavorBGZoomOutFinished();

private:
    void onStart() override { start(arrive()); }

    Sequence arrive();
    void bringCup();
    Sequence WaitToStartGame();
    Sequence WaitToFillSlushContainer();
    /// The handle of an empty container was pressed. Ice comes before the fruit.
    void LoadCutFruitScene();
    Sequence LoadMakeIceScene();
    Sequence LevelCompleted();
    void storeLevels() const { record().SetFlavorsContainersList(stage().store); }

    Ref<Animator> activeSlushContainer;
};

} // namespace kitchen::Frostwick

#pragma once

#include "games/icecream/popsicles/juice_bottle.h"
#include "shell/scene_controller.h"

namespace kitchen::Icecream {

/// "MakePopsicle": the child picks a juice, and taps its bottle to fill the mould.
class MakePopsicleScene final : public SceneController {
public:
    MakePopsicleScene() { receive("JuiceSelected", &MakePopsicleScene::JuiceSelected); }

    Ref<Node> juiceSlider;
    /// Has the states "Show" and "Fill".
    JuiceBottle animJuiceBottle;
    /// The juice in the mould; its scale is how full that is.
    Ref<Image> PopsicleJuice;
    Ref<Node> buttonNext;

    void JuiceBottleClicked();
    void ButtonNextClicked();
    void ButtonBackClicked() { leaveFor("SelectScene"); }
    void ButtonBackYesClicked() { leaveFor("SelectScene"); }
    void ButtonBackNoClicked() { stayInGame(); }

private:
    void onCreate() override;
    void onStart() override { start(arrive()); }

    void JuiceSelected(int number);
    Sequence arrive();
    Sequence HideJuiceSlider();
    Sequence FillJuiceInMold();
};

} // namespace kitchen::Icecream

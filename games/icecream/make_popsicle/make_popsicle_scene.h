#pragma once

#include "games/icecream/icecream_scene.h"
#include "games/icecream/popsicles/juice_bottle.h"

namespace kitchen::Icecream {

/// "MakePopsicle": the child picks a juice, and taps its bottle to fill the mould.
class MakePopsicleScene final : public IcecreamScene {
public:
    MakePopsicleScene() : IcecreamScene("SelectScene") { receive("JuiceSelected", &MakePopsicleScene::JuiceSelected); }

    Ref<Node> juiceSlider;
    /// Has the states "Show" and "Fill".
    JuiceBottle animJuiceBottle;
    /// The juice in the mould; its scale is how full that is.
    Ref<Image> PopsicleJuice;
    Ref<Node> buttonNext;

    void JuiceBottleClicked();
    void ButtonNextClicked();

private:
    void onCreate() override;
    void onStart() override { start(arrive()); }

    void JuiceSelected(int number);
    Sequence arrive();
    Sequence HideJuiceSlider();
    Sequence FillJuiceInMold();
};

} // namespace kitchen::Icecream

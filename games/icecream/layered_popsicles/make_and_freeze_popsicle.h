#pragma once

#include "common/freezer/freezer.h"
#include "games/icecream/icecream_scene.h"
#include "games/icecream/popsicles/juice_bottle.h"

namespace kitchen::Icecream {

/// "MakeAndFreezePopsicle": three times over, a juice is poured into the three moulds and frozen. The sticks go in
/// after the first.
class MakeAndFreezePopsicle2 final : public IcecreamScene {
public:
    struct Mould {
        Ref<Animator> animator;
        /// From the rim down: the last is filled first.
        std::array<Ref<Image>, 3> layers;
        Ref<Node> stickHolder;
        Ref<Image> handle, shaft;
    };

    MakeAndFreezePopsicle2();

    /// The tray, which has a drag item only while it is wanted in the freezer.
    Ref<Node> PopsicleHolder;
    std::array<Mould, 3> animPopsicles;
    Ref<Node> juiceSlider, stickSlider;
    /// Its state "Fill2" pours into all the moulds.
    JuiceBottle animJuiceBottle;
    Ref<Freezer> freezer;
    /// Where the freezer comes to, and the tray's place inside it.
    Ref<Node> FreezerEndPosition, FrozenMoldlEndPos;
    Ref<Node> buttonNext;

    /// The layer being made, from 0; 3 when all are frozen.
    int popsiclePhase = 0;

    // The bottle's animation events. Moulds count from 1.
    void FlavorStartFilling(int moldNo);
    void FlavorEndFilling() { sounds().Stop_Sound(Sound::FillFlavor); }
    void AllFlavorsEndFilling();

    void ButtonNextClicked();
    void ButtonBackClicked();

private:
    void onCreate() override;
    void onStart() override { start(arrive()); }

    void JuiceSelected(int number);
    void StickSelected(int number);

    Sequence arrive();
    Sequence ShowJuiceSlider();
    Sequence HideJuiceSlider();
    Sequence ShowSticksSlider();
    Sequence HideSticksSlider();
    Sequence ShowFreezer();
    Sequence HideFreezer();
    Sequence CFreezing();

    /// World units.
    Vec2 freezerStartPos{}, FrozenMoldlStartPos{};
};

} // namespace kitchen::Icecream

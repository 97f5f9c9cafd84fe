#pragma once

#include "common/freezer/freezer.h"
#include "games/icecream/drag/drag_item.h"
#include "games/icecream/freeze_ice_cream/ice_cream_scoop.h"
#include "games/icecream/icecream_scene.h"
#include "games/icecream/treats/serving_layout.h"

namespace kitchen::Icecream {

/// "FreezeIceCream": the base freezes, and balls of it are scooped onto the cone or into the cup. It is entered once
/// for each flavour, and shows the balls that are served already.
class FreezeIceCream final : public IcecreamScene {
public:
    FreezeIceCream();

    Ref<DragItem> IceCreamBowlHolder;
    /// The base in the bowl, and what it looks like once frozen; both are white, to be tinted.
    Ref<Image> imageFIll;
    Sprite frozenFill;
    /// The glitter on the frozen base.
    Ref<Node> rime;
    Ref<Freezer> freezer;
    /// Has the state "Closer", which shows the freezer from close by for as long as its door is shut.
    Ref<Animator> animFreezerHolder;
    Ref<Node> FreezerEndPosition, FrozenBowlEndPos;

    /// For one, two and three balls; each is alone on its stand.
    std::array<Serving, 3> IceCream;
    Ref<Node> iceCreamHolder;
    Ref<IceCreamScoop> iceCreamScoop;
    /// Where the two fly in from, and to.
    std::array<Ref<Node>, 2> iceCreamPos, scoopPos;

    Ref<Animator> animButtonMixNewFlawor, animButtonNext;

    void ButtonMixNewFlaworClicked();
    void ButtonNextClicked() { leaveFor("IceCreamDecoration"); }

private:
    void onStart() override { start(arrive()); }

    void prepareRecipe();
    void CloseFreezer();
    void ShowButtonMixIceCream() { animButtonMixNewFlawor->node().setActive(true); }
    void MakingIceCreamFinished();

    Sequence arrive();
    Sequence CFreezing();
    Sequence HideFreezer() { return freezer->flyTo(FreezerEndPosition->worldPosition()); }
    Sequence flyIn(Ref<Node> thing, const std::array<Ref<Node>, 2>& way);
};

} // namespace kitchen::Icecream

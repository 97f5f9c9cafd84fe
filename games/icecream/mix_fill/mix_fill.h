#pragma once

#include "games/icecream/dishes/dish_fruits.h"
#include "games/icecream/icecream_scene.h"
#include "games/icecream/mix_fill/mixer.h"

namespace kitchen::Icecream {

/// "MixFill": milk, sugar, water, syrup and the cut fruit go into the bowl, and are stirred into one flavour's base.
class MixFill final : public IcecreamScene {
public:
    MixFill() { receive("NextPhase", &MixFill::NextPhase); }

    Ref<Animator> animButtonNext, animBowl;
    /// Has the state "Closer", which brings the bowl to where the ingredients stood.
    Ref<Animator> animBowlHolder;
    Ref<DishFruits> dishFruit;
    /// The base, and what shows it.
    Ref<Image> imgDough;
    Ref<Node> DoughHolder;
    /// What was poured, and the layer that holds it and the fruit.
    Ref<Node> MixIngredientdHolder, cgIngredientsParent;
    /// Holds the tool that is in the bowl.
    Ref<Node> MixerHolder;
    Ref<Particles> psSplashes, psLevelCompleted;

    /// Half the seconds of stirring so far; the base is done above 4.
    float mixingTime = 0;
    /// 0 before the mixing, `mixingTime` rounded up during it, and -1 after.
    int mixingPhase = 0;

    void NextPhase(const std::string& gameStatePhase);

    void ButtonNextClicked() { leaveFor("FreezeIceCream"); }

private:
    void onStart() override { start(arrive()); }
    void onFrame() override;

    Mixing& mixing() const { return stage().shared<Mixing>(); }
    void allowItem(int itemNo);
    void beginMixing();
    void stir();

    Sequence arrive();
    /// What the bowl does while ingredient 1 to 4 pours; 5 brings the fruit.
    Sequence WaitNextPhase(int phase);
    Sequence EndMixing();

    /// Counted from 0.
    size_t selectedFruit = 0;
};

} // namespace kitchen::Icecream

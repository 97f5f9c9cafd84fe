#pragma once

#include "games/icecream/dishes/dish_fruits.h"
#include "games/icecream/icecream_scene.h"
#include "games/icecream/melt_chocolate/add_chocolate.h"
#include "games/icecream/popsicles/popsicle.h"

namespace kitchen::Icecream {

/// "MeltChocolate": the chosen chocolate is tipped into the pot and melts, and the popsicle is dipped five times.
class MeltChocolateScene final : public IcecreamScene {
public:
    MeltChocolateScene();

    Ref<Node> chocolateSlider;
    Ref<DishFruits> DishChocolatePieces;
    Ref<Image> DishFront, DishBack;
    Ref<Node> dishEndPos;
    /// Holds the pieces once they are poured.
    Ref<Node> IngredientsParent;
    /// White, to be tinted, and where it rises to.
    Ref<Image> MeltedChocolate;
    Ref<Node> MeltedChocolateEndPos;

    Popsicle fruitPopsicle, layeredPopsicle;
    Ref<AddChocolate> addChocolate;
    Ref<Node> buttonNext;

    void ButtonNextClicked() { leaveFor("IceCreamDecoration"); }

private:
    void onStart() override { start(arrive()); }

    void ChocolateSelected(int number);
    void NextPhase(const std::string& phase);
    void AddChocolateAnimFinised();

    Sequence arrive();
    Sequence CHideChocolateSlider();
    Sequence CMeltChocolate();

    /// The recipe's own.
    Popsicle popsicle_;
    int dips_ = 0;
};

} // namespace kitchen::Icecream

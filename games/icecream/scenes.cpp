/*
 * Pairs each scene's name with the function that builds it. Other code asks for scenes by these
 * strings, as MixFill does with "FreezeIceCream", so a name must be changed in both places.
 */
#include "games/icecream/scenes.h"

namespace kitchen::Icecream {

SceneList scenes() {
    return {
        {"CupDecoration", buildCupDecoration},
        {"SelectIceCream", buildSelectIceCream},
        {"CutFruit", buildCutFruit},
        {"MixFill", buildMixFill},
        {"FreezeIceCream", buildFreezeIceCream},
        {"MakePopsicle", buildMakePopsicle},
        {"FreezePopsicle", buildFreezePopsicle},
        {"MakeAndFreezePopsicle", buildMakeAndFreezePopsicle},
        {"MeltChocolate", buildMeltChocolate},
        {"IceCreamDecoration", buildIceCreamDecoration},
        {"EatIceCream", buildEatIceCream},
    };
}

} // namespace kitchen::Icecream

#include "games/icecream/scenes.h"

namespace kitchen::Icecream {

SceneList scenes() {
    return {
        {"CupDecoration", buildCupDecoration},
        {"SelectIceCream", buildSelectIceCream},
        {"CutFruit", buildCutFruit},
        {"MixFill", buildMixFill},
        {"FreezeIceCream", buildFreezeIceCream},
    };
}

} // namespace kitchen::Icecream

#include "games/icecream/scenes.h"

namespace kitchen::Icecream {

SceneList scenes() {
    return {
        {"SelectIceCream", buildSelectIceCream},
        {"CutFruit", buildCutFruit},
        {"MixFill", buildMixFill},
        {"FreezeIceCream", buildFreezeIceCream},
    };
}

} // namespace kitchen::Icecream

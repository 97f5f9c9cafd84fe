#include "games/icecream/scenes.h"

namespace kitchen::Icecream {

SceneList scenes() {
    return {
        {"MixFill", buildMixFill},
        {"FreezeIceCream", buildFreezeIceCream},
    };
}

} // namespace kitchen::Icecream

#include "games/chips/scenes.h"

namespace kitchen::Crunchley {

SceneList scenes() {
    return {
        {"FryChips", buildFryChips},
        {"AddSpices", buildAddSpices},
        {"PackingMachine", buildPackingMachine},
        {"ShelvesScene", buildShelves},
    };
}

} // namespace kitchen::Crunchley

/*
 * Ties each scene name to the function that fills its root node; a new scene needs an entry here.
 */
#include "games/chips/scenes.h"

namespace kitchen::Crunchley {

SceneList scenes() {
    return {
        {"Garden", buildGarden},        {"PeelPotato", buildPeelPotato}, {"CutPotato", buildCutPotato},
        {"FryChips", buildFryChips},    {"AddSpices", buildAddSpices},   {"PackingMachine", buildPackingMachine},
        {"ShelvesScene", buildShelves},
    };
}

} // namespace kitchen::Crunchley

/*
 * Pairs each scene's name with the function that builds it; a name such as "CutFruit1", passed to
 * `moveOnTo`, has to match letter for letter.
 */
#include "games/slushy/scenes.h"

namespace kitchen::Frostwick {

SceneList scenes() {
    return {
        {"CupDecoration1", buildCupDecoration}, {"CutFruit1", buildCutFruit},
        {"SelectFlavor1", buildSelectFlavor},   {"MakeIce1", buildMakeIce},
        {"MixSlush1", buildMixSlush},           {"SlushDecoration1", buildSlushDecoration},
        {"DrinkSlush1", buildDrinkSlush},       {"PaintDemo", buildPaintDemo},
    };
}

} // namespace kitchen::Frostwick

/*
 * Pairs each cotton-candy scene's name with the function that builds it.
 */
#include "games/cotton/scenes.h"

namespace kitchen::Whirlby {

SceneList scenes() { return {{"GameplayCandy", buildMaking}, {"Gameplay2Candy", buildEating}}; }

} // namespace kitchen::Whirlby

#include "games/cotton/scenes.h"

namespace kitchen::Whirlby {

SceneList scenes() { return {}; }

} // namespace kitchen::Whirlby

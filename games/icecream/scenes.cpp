#include "games/icecream/scenes.h"

namespace kitchen::Icecream {

SceneList scenes() { return {}; }

} // namespace kitchen::Icecream

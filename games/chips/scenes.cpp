#include "games/chips/scenes.h"

namespace kitchen::Crunchley {

SceneList scenes() { return {}; }

} // namespace kitchen::Crunchley

#include "games/slushy/scenes.h"

namespace kitchen::Frostwick {

SceneList scenes() { return {}; }

} // namespace kitchen::Frostwick

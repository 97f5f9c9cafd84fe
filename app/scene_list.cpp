/*
 * Joins the shell's scenes and those of the four games into the one list that `main` hands to the
 * stage.
 */
#include "app/scene_list.h"

#include "games/chips/scenes.h"
#include "games/cotton/scenes.h"
#include "games/icecream/scenes.h"
#include "games/slushy/scenes.h"
#include "shell/scenes.h"

namespace kitchen {

SceneList allScenes() {
    SceneList scenes = shellScenes();
    scenes.merge(Icecream::scenes());
    scenes.merge(Frostwick::scenes());
    scenes.merge(Crunchley::scenes());
    scenes.merge(Whirlby::scenes());
    return scenes;
}

} // namespace kitchen

/*
 * Builds the table that pairs each scene name with the function that fills that scene's root.
 */
#include "shell/scenes.h"

namespace kitchen {

SceneList shellScenes() {
    SceneList scenes{
        {std::string(firstScene), buildIntro},  {"Splash", buildSplash},
        {"HomeScene1", Frostwick::buildHub},    {"SelectScene", Frostwick::buildChooser},
        {"HomeScene", Icecream::buildHome},     {"HomeSceneChips", Crunchley::buildHome},
        {"HomeSceneCandy", Whirlby::buildHome},
    };
    // The lambda copies its game, because the loop variable is gone by the time a scene is built.
    for (Game game : allGames)
        scenes.emplace(settingsOf(game).transition.scene, [game](Node& root) { buildTransitionScene(root, game); });
    return scenes;
}

} // namespace kitchen

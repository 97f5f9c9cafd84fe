#pragma once

#include "engine/scene/stage.h"
#include "framework/settings.h"

namespace kitchen {

/// Loaded once, at launch: it makes the services that every other scene relies on.
inline constexpr std::string_view firstScene = "Intro";

SceneList shellScenes();

void buildIntro(Node& root);
void buildSplash(Node& root);
/// Lasts one frame, behind the curtain.
void buildTransitionScene(Node& root, Game game);

namespace Frostwick {
void buildHub(Node& root);
void buildChooser(Node& root);
} // namespace Frostwick

// The games' own home screens.
namespace Icecream {
void buildHome(Node& root);
}
namespace Crunchley {
void buildHome(Node& root);
}
namespace Whirlby {
void buildHome(Node& root);
}

} // namespace kitchen

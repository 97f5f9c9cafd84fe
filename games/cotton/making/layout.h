#pragma once

#include "games/cotton/making/gameplay.h"
#include "games/cotton/shared_layout.h"

namespace kitchen::Whirlby {

// The pieces of the making scene, from the back to the front. Each sets its own fields of the controller.

/// `stand` is brought in as the machine leaves.
void addMachine(const SceneFrame& frame, Gameplay& game, Node& stand);
/// After the machine, whose pictures its stream joins.
void addCottonStick(Node& parent, Gameplay& game);
/// What is decorated, the tool, and the menus. After the stick, which flies there.
void addDecorating(const SceneFrame& frame, Gameplay& game);
void addBooths(const SceneFrame& frame, Gameplay& game);

/// "Cotton": a white shape to be tinted, under highlights that stay white.
Node& addCotton(Node& parent, NodeDef def);

struct Jar {
    Node &body, &lid;
    Image &sugar, &label;
};

/// A jar of sugar, as the flavour booth and the machine both show it.
Jar addJar(Node& parent, Sprite sugar, Sprite label);
/// From a jar's middle to its mouth.
inline constexpr Vec2 jarMouth{0, 72};
/// The colours of the magic flavour's grains.
std::vector<Color> magicColors();

} // namespace kitchen::Whirlby

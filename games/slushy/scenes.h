#pragma once

#include "engine/scene/stage.h"

namespace kitchen::Frostwick {

/// The slushy game's scenes, by name.
SceneList scenes();

void buildCupDecoration(Node& root);
void buildCutFruit(Node& root);
void buildSelectFlavor(Node& root);
void buildMakeIce(Node& root);
void buildMixSlush(Node& root);
void buildSlushDecoration(Node& root);
void buildDrinkSlush(Node& root);
void buildPaintDemo(Node& root);

} // namespace kitchen::Frostwick

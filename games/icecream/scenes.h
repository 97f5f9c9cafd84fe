/*
 * Declares the table of scenes and the builders that it lists. A new scene needs both a builder
 * here and an entry in scenes() to be found by name.
 */
#pragma once

#include "engine/scene/stage.h"

namespace kitchen::Icecream {

/// The ice-cream game's scenes, by name.
SceneList scenes();

void buildCupDecoration(Node& root);
void buildSelectIceCream(Node& root);
void buildCutFruit(Node& root);
void buildMixFill(Node& root);
void buildFreezeIceCream(Node& root);
void buildMakePopsicle(Node& root);
void buildFreezePopsicle(Node& root);
void buildMakeAndFreezePopsicle(Node& root);
void buildMeltChocolate(Node& root);
void buildIceCreamDecoration(Node& root);
void buildEatIceCream(Node& root);

} // namespace kitchen::Icecream

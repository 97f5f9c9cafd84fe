#pragma once

#include "engine/scene/stage.h"

namespace kitchen::Crunchley {

/// The potato-chips game's scenes, by name.
SceneList scenes();

void buildGarden(Node& root);
void buildPeelPotato(Node& root);
void buildCutPotato(Node& root);
void buildFryChips(Node& root);
void buildAddSpices(Node& root);
void buildPackingMachine(Node& root);
void buildShelves(Node& root);

} // namespace kitchen::Crunchley

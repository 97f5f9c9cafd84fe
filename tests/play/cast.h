#pragma once

#include "tests/play/player.h"

namespace kitchen::test {

/// Null for a scene that plays by itself.
const Casting* castingFor(std::string_view scene);

// One list for each file of players.
std::vector<Casting> shellPlayers();
std::vector<Casting> cupPlayers();
std::vector<Casting> cupPaintingPlayers();
std::vector<Casting> carouselPlayers();
std::vector<Casting> cuttingPlayers();
std::vector<Casting> scoopPlayers();
std::vector<Casting> popsiclePlayers();
std::vector<Casting> treatPlayers();
std::vector<Casting> potatoPlayers();
std::vector<Casting> chipsFactoryPlayers();
std::vector<Casting> slushyPlayers();
std::vector<Casting> cottonPlayers();

} // namespace kitchen::test

/*
 * Finds the casting for a scene by searching the lists in order, the first match winning; the
 * lists are static and constant, so the returned pointer stays valid between calls.
 */
#include "tests/play/cast.h"

namespace kitchen::test {

const Casting* castingFor(std::string_view scene) {
    static const std::vector<Casting> lists[]{
        shellPlayers(),        popsiclePlayers(), treatPlayers(),  cupPlayers(),
        carouselPlayers(),     cuttingPlayers(),  scoopPlayers(),  potatoPlayers(),
        chipsFactoryPlayers(), slushyPlayers(),   cottonPlayers(), cupPaintingPlayers(),
    };
    for (const std::vector<Casting>& list : lists)
        if (const auto found = std::ranges::find(list, scene, &Casting::scene); found != list.end()) return &*found;
    return nullptr;
}

} // namespace kitchen::test

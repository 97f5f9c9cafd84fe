#include "games/chips/garden/potato_plant.h"

#include "engine/physics/collider.h"
#include "games/chips/garden/potato_garden_scene.h"

namespace kitchen::Crunchley {

void PotatoPlant::DigPotato() {
    if (phase < 3) return dirt->setScale(scaleDirt[size_t(++phase)]);
    bFoundPotato = true;
    node().get<Collider>().destroy();
    start(ShowPotato());
}

Sequence PotatoPlant::ShowPotato() {
    potato->setActive(true);
    // It must not reach the basket before the scene has heard of it.
    potato->catchesTouches = false;
    const auto crossFade = [&](float t) {
        potato->alpha = clamp01(t);
        stem->alpha = clamp01(1 - t);
    };
    co_await tween(3, crossFade);
    stem->destroy();
    potato->catchesTouches = true;
    stage().camera().get<PotatoGardenScene>().FoundPotato(potato);
}

} // namespace kitchen::Crunchley

#pragma once

#include "games/chips/chips_scene.h"
#include "games/chips/garden/potato_plant.h"
#include "games/chips/garden/shovel_drag_script.h"

namespace kitchen::Crunchley {

/// "Garden": the child digs up three to six potatoes and carries each to the basket.
class PotatoGardenScene final : public ChipsScene {
public:
    static constexpr int fewestPotatoes = 3, mostPotatoes = 6;

    PotatoGardenScene() : ChipsScene("PeelPotato") { receive("NextPotato", &PotatoGardenScene::NextPotato); }

    Ref<ShovelDragScript> Shovel;
    std::vector<Ref<PotatoPlant>> PotatoPositions;
    /// The hand that shows how to dig, at the place of its node's parent.
    Ref<Animator> animShovelTutorial;
    /// The hint timer runs.
    bool bEnabled = true;

    /// Sends the shovel home until that potato is in the basket.
    void FoundPotato(Ref<Node> potato);
    void stopShovelHint() { animShovelTutorial->setBool("digging", false); }

private:
    /// Seconds from one digging hint to the next.
    static constexpr int periodTutorial = 8;

    void onStart() override { start(arrive()); }

    Sequence arrive();
    void NextPotato();
    void startHintTimer();
    void TestTutorial();
    /// A plant that is half dug, or else any that is left.
    Ref<PotatoPlant> plantToPointAt() const;

    int timeTutorial = 4;
};

} // namespace kitchen::Crunchley

#pragma once

#include "games/chips/chips_scene.h"
#include "games/chips/drag/drag_item.h"
#include "games/chips/peel/air_blower.h"
#include "games/chips/peel/water_hose.h"

namespace kitchen::Crunchley {

/// "PeelPotato": every potato is hung up, then every one washed, then dried, then peeled. One holder shows them
/// all: it leaves, its potato is made to look untouched, and it comes back as the next.
class PeelPotatoScene final : public ChipsScene {
public:
    enum class Phase { Arriving, Hanging, Washing, Drying, Peeling };

    /// Of washing, and of drying.
    static constexpr int stepsPerPotato = 10;
    static constexpr int slicesPerPotato = 3;
    /// The `ItemNo` of the basket's potatoes and of the peeler.
    static constexpr int itemNo = 1;

    PeelPotatoScene();

    /// Both have the states "Show" and "Hide".
    Ref<Animator> Basket, animPotatoHolder;
    std::vector<Ref<Node>> BasketPotatoes;
    /// The hook.
    Ref<Node> potatoParent;

    // All of these start switched off.
    /// The potato while it is washed and dried, and while it is peeled.
    Ref<Node> potatoParentWash, potatoParentPeel;
    Ref<WaterHose> waterHose;
    Ref<AirBlower> airBlower;
    Ref<DragItem> potatoPeeler;
    /// What all the work has come to.
    Ref<Node> peeledPotatoes;

    Ref<Image> DirtImage, WaterDrops;
    /// Has the states "default" and "peel1" to "peel3".
    Ref<Animator> animPeeledPotato;
    std::array<Ref<Node>, slicesPerPotato> peelerTestPoints;

    Phase phase = Phase::Arriving;
    /// Steps and slices done on the present potato.
    int dirtWashPhase = 0, dryingPhase = 0, peelingPhase = 0;

    /// One step of "WashPotato" or "DryPotato". Any text puts the hand away.
    void NextPhase(std::string_view gameStatePhase);
    // For a tool that has done its last step on a potato.
    Sequence WashNextPotato();
    Sequence DryNextPotato();

private:
    void onStart() override { start(arrive()); }

    Sequence arrive();
    void NextPotato();
    Sequence CHideHook();
    Sequence WPeelingSlice();

    // From one phase to the next.
    Sequence bringHose();
    Sequence swapHoseForBlower();
    Sequence swapBlowerForPeeler();
    Sequence finish();

    /// Plays the state, and waits until the holder has come to rest.
    Sequence moveHolder(std::string_view state);
    Sequence bringIn(Ref<Node> tool);
    /// Flies the tool to a place in the world and destroys it.
    Sequence takeAway(Ref<Node> tool, Vec2 to);
    void allowDragging(bool allowed) { stage().shared<DragTurn>().OneItemEnabledNo = allowed ? itemNo : 0; }
    int potatoes() const;

    /// Potatoes hung, washed, dried and peeled.
    int potatosPhase1Count = 0, potatosPhase2Count = 0, potatosPhase3Count = 0, potatosPhase4Count = 0;
    /// Where the present tool came from, off the screen.
    Vec2 sPos{};
};

} // namespace kitchen::Crunchley

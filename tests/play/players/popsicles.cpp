/*
 * Plays the four popsicle scenes with a shared base that picks from strips, drags moulds to their
 * target and goes on to the next scene. Each act() tries goOn() first and then whatever the scene
 * offers at the moment. The helpers return false when their control is not there, so a chain of
 * them falls through to the first step that is possible.
 */
#include "games/icecream/dishes/dish_script.h"
#include "games/icecream/dishes/item_action.h"
#include "games/icecream/freeze_popsicle/freeze_scene.h"
#include "games/icecream/layered_popsicles/make_and_freeze_popsicle.h"
#include "games/icecream/melt_chocolate/melt_chocolate_scene.h"
#include "tests/play/cast.h"

namespace kitchen::test {
namespace {

using namespace Icecream;

class PopsiclePlayer : public Player {
public:
    using Player::Player;

protected:
    /// Any item of the strip; false if that is not there to choose from.
    bool chooseFrom(std::string_view strip) {
        const Node* tray = stage.find(strip);
        // A strip that is still fading in counts as absent, so the caller waits or does something
        // else.
        if (!tray || tray->alpha < 1) return false;
        const Node& row = tray->child("View/Content");
        return finger.scrollToAndTap(row.child(dice.range(0, row.childCount())));
    }

    void putInFreezer(const DragItem* mould) {
        // The mould may be null, and one that is disabled or already bIskoriscen is left alone.
        if (mould && mould->enabled() && !mould->bIskoriscen)
            finger.drag(mould->node(), mould->node(), mould->TargetPoint[0]->worldPosition());
    }

    /// After a look at what was made.
    bool goOn() {
        // Looks for the button before waiting, so calls without one cost no time.
        if (!stage.find("ButtonNext")) return false;
        app.run(1.5f);
        return finger.tap("ButtonNext");
    }
};

class MakePopsiclePlayer final : public PopsiclePlayer {
public:
    using PopsiclePlayer::PopsiclePlayer;

    void act() override {
        // While the juice is in the scene there is nothing to tap, and the player waits. The
        // bottle's turn comes when neither strip nor juice is there.
        if (goOn() || chooseFrom("JuiceSlider") || stage.find("PopsicleJuice")) return;
        app.run(1);
        finger.tap("JuiceBottle");
    }
};

class FreezePopsiclePlayer final : public PopsiclePlayer {
public:
    using PopsiclePlayer::PopsiclePlayer;

    void act() override {
        if (goOn()) return;
        // The dish goes first whenever it may be dragged; otherwise the mould is tried.
        if (Node* dish = stage.find("Dish"); dish && dish->get<DishScript>().mayDrag())
            finger.drag(dish, dish, dish->get<DishScript>().SnapPosition->worldPosition());
        else
            putInFreezer(controller<FreezeScene>().PospicleMoldHolder.get());
    }
};

class LayeredPopsiclesPlayer final : public PopsiclePlayer {
public:
    using PopsiclePlayer::PopsiclePlayer;

    void act() override {
        // Stops at the first strip that takes a tap, so juice and stick are chosen in separate
        // calls.
        if (goOn() || chooseFrom("JuiceSlider") || chooseFrom("StickSlider")) return;
        putInFreezer(controller<MakeAndFreezePopsicle2>().PopsicleHolder->find<DragItem>());
    }
};

class MeltChocolatePlayer final : public PopsiclePlayer {
public:
    using PopsiclePlayer::PopsiclePlayer;

    void act() override {
        if (goOn() || chooseFrom("ChocolateSlider")) return;
        const auto& scene = controller<MeltChocolateScene>();
        // Does not return after the tap, since the popsicle may be ready for dipping in the same
        // call.
        if (Node* dish = stage.find("DishChocolatePieces"); dish && dish->get<ItemAction>().enabled()) finger.tap(dish);

        const AddChocolate& popsicle = *scene.addChocolate;
        if (!popsicle.bEnabled || popsicle.bMovingBack) return;
        // The pot is taken as the middle of the popsicle's drag limits: corners at (-2, 3) and (2,
        // -1) give (0, 1).
        const Vec2 pot = (popsicle.LimitTopLeft->worldPosition() + popsicle.LimitBotomRight->worldPosition()) / 2.0f;
        // Long enough for a few dips, and not for all.
        if (finger.carry(popsicle.node(), popsicle.TestPoint, pot)) finger.moveTo(finger.position() - Vec2{0, 1}, 2.5f);
    }
};

} // namespace

std::vector<Casting> popsiclePlayers() {
    return {cast<MakePopsiclePlayer>("MakePopsicle", Game::Icecream),
            cast<FreezePopsiclePlayer>("FreezePopsicle", Game::Icecream),
            cast<LayeredPopsiclesPlayer>("MakeAndFreezePopsicle", Game::Icecream),
            cast<MeltChocolatePlayer>("MeltChocolate", Game::Icecream)};
}

} // namespace kitchen::test

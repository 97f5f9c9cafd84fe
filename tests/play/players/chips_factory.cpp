/*
 * Plays the chips game from the fryer through the spice and packing machines to the shelves. Each
 * player does its step in work(), which the base calls while the corner menu is closed. Frying
 * leaves a note in the goal once the chips have burned, and the shelves set reachedEnd when the
 * last bag is in place.
 */
#include "games/chips/fry/fry_chips.h"
#include "games/chips/fry/item_action.h"
#include "games/chips/machines/machine_scene.h"
#include "games/chips/shelves/shelves_scene.h"
#include "tests/play/cast.h"
#include "tests/play/players/chips_player.h"

namespace kitchen::test {
namespace {

using namespace Crunchley;

/// Carries the item to the free place that comes first.
void dragToFreePlace(Finger& finger, Node& item, const std::vector<Ref<Node>>& places) {
    // The projection turns each place into its child count, so the search for 0 finds an empty
    // one. With none empty, nothing is dragged.
    const auto free = std::ranges::find(places, 0, [](Ref<Node> place) { return place->childCount(); });
    if (free != places.end()) finger.drag(item, item, (*free)->worldPosition());
}

class FryPlayer final : public ChipsPlayer {
public:
    using ChipsPlayer::ChipsPlayer;

private:
    void work() override {
        const auto& scene = controller<FryChips>();
        if (scene.normalisedFryingTime >= 1) goal.done.insert("burned chips");
        if (finger.tap("ButtonNext") || finger.tap("ButtonReplay")) return;

        if (stage.get("Plug").get<ItemAction>().bEnabled) {
            finger.tap("Plug");
        } else if (scene.ButtonFryer->usable()) {
            // A route that wants burned chips leaves the fryer on until the note above is made.
            // From then on the usual limit applies, and a frying time of 1 is past it, so the
            // fryer can be switched off in the same call.
            const bool daydreams = goal.burnChips && !goal.done.contains("burned chips");
            if (!scene.isFrying() || (!daydreams && scene.normalisedFryingTime > switchOffAt_))
                finger.tap(scene.ButtonFryer->node());
        } else if (scene.animTray->finished()) {
            const Ref<RawChips> chip = scene.chips[size_t(dice.range(0, int(scene.chips.size())))].drag;
            if (chip->canBePickedUp()) dragToFreePlace(finger, chip->node(), chip->TargetPoint);
        }
    }

    // Drawn once per player, so the moment to switch off does not shift from call to call.
    const float switchOffAt_ = dice.between(0.35f, 0.65f);
};

class MachinePlayer final : public ChipsPlayer {
public:
    using ChipsPlayer::ChipsPlayer;

private:
    void work() override {
        const auto& scene = controller<MachineScene>();
        if (finger.tap("ButtonNext") || scene.bMachineOn || scene.currentTask < 0) return;
        // Looking for the button takes a moment, and now and then finds the wrong one.
        app.run(0.8f);
        // The task is read after the wait, during which it may have changed, hence the second test
        // for a negative number. The random pick may also hit the right button.
        const int choice = dice.chance(0.2f) ? dice.range(0, MachineScene::flavours) : scene.currentTask;
        if (choice >= 0) finger.tap(scene.buttons[size_t(choice)]);
    }
};

class ShelvesPlayer final : public ChipsPlayer {
public:
    using ChipsPlayer::ChipsPlayer;

    void leave() override {
        if (!finger.tap("ButtonNext")) ChipsPlayer::leave();
    }

private:
    void work() override {
        const auto& scene = controller<ShelvesScene>();
        if (scene.BagsInPlace == ShelvesScene::bagCount) {
            app.run(1);
            goal.reachedEnd = true;
            return;
        }
        // Bags go in pairs, and either of the current pair will do: with 3 in place, 3 / 2 * 2
        // gives 2, so bag 2 or 3 is tried.
        const Ref<DragItem> bag = scene.ChipsBags[size_t(scene.BagsInPlace / 2 * 2 + dice.range(0, 2))];
        if (bag && bag->canBePickedUp()) dragToFreePlace(finger, bag->node(), bag->TargetPoint);
    }
};

} // namespace

std::vector<Casting> chipsFactoryPlayers() {
    return {cast<FryPlayer>("FryChips", Game::Crunchley), cast<MachinePlayer>("AddSpices", Game::Crunchley),
            cast<MachinePlayer>("PackingMachine", Game::Crunchley),
            cast<ShelvesPlayer>("ShelvesScene", Game::Crunchley)};
}

} // namespace kitchen::test

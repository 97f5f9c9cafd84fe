/*
 * Makes cotton candy in one scene and eats it in the next. The making player follows the game's
 * phase: it picks a shape, a stick and a flavour, spins the cotton, and then decorates the cotton
 * and the bag one group at a time. It acts in small steps and returns, so later calls carry on
 * from what the scene shows, helped by the set of used groups and the goal's notes. The eating
 * player bites until the end menu appears, and then marks the goal as reached.
 */
#include "games/cotton/eating/gamepaly_eat_cotton.h"
#include "games/cotton/making/gameplay.h"
#include "tests/play/cast.h"

namespace kitchen::test {
namespace {

using Whirlby::Gameplay;
using Menu = Whirlby::DecorationsMenuScript;

class MakingPlayer final : public Player {
public:
    using Player::Player;

    void act() override {
        const auto& game = controller<Gameplay>();
        switch (game.GamePhase) {
        case Gameplay::Phase::ChoosingShape: return choose("ButtonShape", 4);
        case Gameplay::Phase::ChoosingStick: return choose("ButtonStick", 12);
        case Gameplay::Phase::ChoosingFlavor: return choose("ButtonFlavor", 12);
        case Gameplay::Phase::Machine: return spin(game);
        case Gameplay::Phase::DecoratingCotton: return decorate(game, Menu::Pearls, Menu::HeartsFlowers);
        case Gameplay::Phase::DecoratingBag: return decorate(game, Menu::CottonBags, Menu::Backgrounds);
        default: return;
        }
    }

private:
    void choose(std::string_view button, int count) {
        app.run(1.2f);
        // The buttons are numbered from 1 and the upper bound is left out, so a count of 4 gives 1
        // to 4.
        finger.tap(fmt::format("{}{}", button, dice.range(1, count + 1)));
    }

    void spin(const Gameplay& game) {
        const Whirlby::CottonStick& stick = *game.cottonStick;
        // Long enough to see each hint.
        if (game.ButtonMachineOn->enabled()) {
            app.run(1.5f);
            finger.tap(game.ButtonMachineOn->node());
        } else if (stick.live() && !stick.bFinished) {
            app.run(2);
            if (!finger.press(stick.node())) return;
            // Sways between (2.2, -2.7) and (-0.2, -3.3) in one long press until the stick reports
            // that it is finished.
            for (float side = 1; !stick.bFinished; side = -side)
                finger.moveTo({1 + side * 1.2f, -3 + side * 0.3f}, 1.2f);
        }
    }

    /// Takes one item from each group, and then goes on.
    void decorate(const Gameplay& game, int firstGroup, int lastGroup) {
        const Menu& menu = *game.decorationsMenu;
        for (int group = firstGroup; group <= lastGroup; ++group) {
            if (used_.contains(group)) continue;
            // Switching groups takes a call of its own. The item is picked in a later call, when
            // the strip belongs to the wanted group.
            if (menu.selectedGroup != group) {
                finger.tap(menu.groups.at(group).button);
                return app.run(0.6f);
            }
            const Node& strip = *menu.DecorationsButtonsHolder;
            if (!finger.scrollToAndTap(strip.child(dice.range(0, strip.childCount())))) return;
            // Marked after the tap has succeeded, so a group whose item could not be reached is
            // tried again.
            used_.insert(group);
            app.run(0.7f);
            if (group <= Menu::HeartsFlowers || group == Menu::Toys) arrange(*game.decorationTransform, group);
            return;
        }
        if (!goal.done.contains("ButtonDelete") && deleteASpare(game)) return;
        // The insertion succeeds once per goal, so the first finished bag goes back to the cotton
        // and later ones go on to Next. The used groups are remembered, so the way through again
        // adds nothing twice while this player lives.
        if (game.GamePhase == Gameplay::Phase::DecoratingBag && goal.done.insert("back to the cotton").second)
            finger.tap(game.ButtonBack);
        else
            finger.tap(game.ButtonNext);
    }

    /// Drags the new decoration to a corner of its own, and turns it by its handle.
    void arrange(const DecorationTransform& tool, int group) {
        const Ref<Decoration> placed = tool.ActiveDecoration;
        if (!placed) return;
        // Neighbouring groups lie 120 degrees apart around a point 0.9 up, which keeps their
        // decorations from piling up: with the offset of 30, group 1 goes to 150 and group 2 to
        // 270.
        const Vec2 corner = Vec2{0, 0.9f} + heading(float(group) * 120 + (group == Menu::Toys ? 200 : 30)) * 1.1f;
        finger.drag(placed->node(), placed->node(), corner);
        app.run(0.3f);
        if (!finger.press(tool.ButtonScale)) return;
        finger.moveTo(placed->node().worldPosition() + heading(dice.between(-75, -15)) * dice.between(0.7f, 1.1f));
    }

    // Adds the strip's first item as the spare and deletes it again. The note is made after the
    // delete button was tapped; on failure the result is false and the caller moves on.
    bool deleteASpare(const Gameplay& game) {
        if (!finger.scrollToAndTap(game.decorationsMenu->DecorationsButtonsHolder->child(0))) return false;
        app.run(0.7f);
        return finger.tap("ButtonDelete") && goal.done.insert("ButtonDelete").second;
    }

    std::set<int> used_;
};

class EatingPlayer final : public Player {
public:
    using Player::Player;

    bool usesPopUp(std::string_view name) const override { return name == "EndMenu"; }

    void act() override {
        const auto& eating = controller<Whirlby::GamepalyEatCotton>();
        // The end menu is tested first, so biting stops as soon as it shows.
        if (eating.EndMenu->active()) {
            app.run(1);
            goal.reachedEnd = true;
        } else if (eating.ButtonTapToEat->active()) {
            app.run(1);
            finger.tap("ButtonTapToEat");
        } else if (eating.bEnableEat) {
            biteAtTheTop(*eating.mask->texCopy);
        }
    }

    void leave() override {
        if (!finger.tap("ButtonEndHome")) Player::leave();
    }

private:
    void biteAtTheTop(const Texture& mask) {
        const std::span<const uint8_t> bytes = mask.bytes();
        // Searches from the back for the last byte above the limit, which lies in the highest row
        // that still has cotton. If there is none, nothing is left to bite.
        const auto top = std::find_if(bytes.rbegin(), bytes.rend(), [](uint8_t a) { return a > BiteMask::alphaLimit; });
        if (top == bytes.rend()) return;
        const int index = int(bytes.rend() - top) - 1;
        // Aims 20 rows below that edge, to land in the cotton. In a mask 256 wide, index 51300 is
        // column 100, row 200, so the bite goes to (100, 180), and a screen 512 wide doubles that.
        const Vec2 place{index % mask.width(), index / mask.width() - 20};
        finger.tap(stage.screen.toWorld(place * float(stage.screen.width) / float(mask.width())));
    }
};

} // namespace

std::vector<Casting> cottonPlayers() {
    return {cast<MakingPlayer>("GameplayCandy", Game::Whirlby), cast<EatingPlayer>("Gameplay2Candy", Game::Whirlby)};
}

} // namespace kitchen::test

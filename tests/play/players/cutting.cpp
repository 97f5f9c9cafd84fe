/*
 * Cuts fruit by pulling the knife down, with one stroke shared by both games' players and by the
 * potato cutter. The ice-cream player also picks the fruit from the bottom menu, avoiding those in
 * the game's record.
 */
#include "tests/play/players/cutting.h"

#include "games/icecream/cut_fruit/cut_fruit_scene.h"
#include "tests/play/cast.h"

namespace kitchen::test {

bool strokeKnife(TestApp& app, Finger& finger) {
    const Ref<Knife> knife = app.stage.get("Knife").get<Knife>();
    // A false result means that no stroke was made, so the caller can do something else in the
    // same call.
    if (!knife->bEnableDrag || !finger.press(knife->node())) return false;
    // On past the end of the line, since a cut only counts while the finger moves.
    finger.moveTo(finger.position() - Vec2{0, 3.6f}, 0.7f);
    finger.moveTo(finger.position() - Vec2{0, 0.6f}, 0.5f);
    finger.lift();
    return true;
}

namespace {

class IcecreamCutter final : public Player {
public:
    using Player::Player;

    void act() override {
        const auto& scene = controller<Icecream::CutFruitScene>();
        if (finger.tap(scene.buttonNext) || strokeKnife(app, finger)) return;
        // The strip is used once the menu has finished sliding in.
        if (scene.animBottomMenu->getBool("bShow") && scene.animBottomMenu->finished())
            finger.scrollToAndTap(
                scene.fruitsButtonsHolder->child(unusedFruit(scene.fruitsButtonsHolder->childCount())));
    }

private:
    /// Counted from 0.
    int unusedFruit(int count) {
        const auto& made = record<Icecream::GameData>();
        // Draws until a fruit fits, so at least one must be unused. The sliced fruit is counted
        // from 1 and the ball indices from 0: fruit 4 is refused if SlicedFruit[0] is 5 or a ball
        // has index 4.
        for (;;)
            if (const int fruit = dice.range(0, count);
                fruit + 1 != made.SlicedFruit[0] && std::ranges::count(made.iceCreamBallIndex, fruit) == 0)
                return fruit;
    }
};

class SlushyCutter final : public Player {
public:
    using Player::Player;

    void act() override { strokeKnife(app, finger); }
};

} // namespace

std::vector<Casting> cuttingPlayers() {
    return {cast<IcecreamCutter>("CutFruit", Game::Icecream), cast<SlushyCutter>("CutFruit1", Game::Frostwick)};
}

} // namespace kitchen::test

/*
 * Plays the potato scenes from digging to cutting and checks the rules for dragging tools,
 * counting potatoes and recovering from broken-off drags. The fixture's app has a fixed seed,
 * which also feeds the runner that plays ahead to the state a test needs. From there the test
 * takes over with its own finger, lifting it or dropping the focus at a chosen moment. The number
 * of collected potatoes lives in shared game data and links the scenes: the garden raises it and
 * the peeling scene fills its basket from it.
 */
#include <gmock/gmock.h>

#include "games/chips/garden/potato_garden_scene.h"
#include "games/chips/peel/peel_potato_scene.h"
#include "shell/state/chips_data.h"
#include "tests/play/runner.h"

namespace kitchen::test {
namespace {

using namespace Crunchley;
using testing::ElementsAre;
using testing::IsEmpty;
using Phase = PeelPotatoScene::Phase;

class Potatoes : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(app.errors, IsEmpty()); }

    template <class Scene>
    Scene& open(std::string_view name, int potatoes = 0) {
        // The count is set before the scene opens, because the peeling scene decides from it how
        // many basket potatoes to show.
        collected() = potatoes;
        app.open(name);
        app.run(3.3f);
        return app.controller<Scene>();
    }
    void playUntil(const std::function<bool()>& done) {
        Goal goal{.game = Game::Crunchley};
        Runner(app, app.seed).playUntil(goal, done);
    }
    int& collected() { return app.stage.shared<GameData>().potatoesCollected; }
    bool isPlaying(Sound sound) { return app.services().of(Game::Crunchley).sounds->isPlaying(sound); }
    void loseAndRegainFocus() {
        app.stage.setFocus(false);
        app.stage.setFocus(true);
    }
    // Aims the shovel's test point, not its centre, at the plant. The finger stays down
    // afterwards, so the caller decides when to lift it.
    bool carryShovel(const PotatoGardenScene& garden, size_t plant, Vec2 off = {}) {
        return finger.carry(garden.Shovel->node(), garden.Shovel->TestPoint,
                            garden.PotatoPositions[plant]->node().worldPosition() + off, 0.1f);
    }

    TestApp app{{.appId = "a.vivo", .seed = 2}};
    Finger finger{app};
};

TEST_F(Potatoes, TheNearestFreeTargetWinsAndTheEarlierOfTwo) {
    app.open("Garden");
    Node& root = app.stage.sceneRoot();
    Node& taken = root.addChild();
    taken.addChild();
    const Ref<Node> far = root.addChild({.at = {0, 200}}), left = root.addChild({.at = {-140, 0}}),
                    right = root.addChild({.at = {140, 0}});
    // The empty reference and the node that already has a child must both be passed over. Left and
    // right are equally far from the origin, so the earlier one wins; a step of 0.1 to the right
    // breaks the tie.
    const std::vector<Ref<Node>> targets{{}, taken, far, left, right};
    EXPECT_EQ(nearestFreeTarget(targets, {0, 0}, 1.5f), left);
    EXPECT_EQ(nearestFreeTarget(targets, {0.1f, 0}, 1.5f), right);
    EXPECT_FALSE(nearestFreeTarget(targets, {0, 0}, 0.9f));
}

TEST_F(Potatoes, NextComesWithTheThirdAndTheShovelRestsAfterTheSixth) {
    const auto& garden = open<PotatoGardenScene>("Garden", 5);
    // The garden starts its own count, so the 5 left over from before must be gone.
    EXPECT_EQ(collected(), 0);
    for (int count = 1; count <= 6; ++count) {
        playUntil([&] { return collected() == count; });
        EXPECT_EQ(garden.animButtonNext->active(), count >= 3);
        EXPECT_EQ(garden.Shovel->bIskoriscen, count == 6);
    }
    // Each of the six potatoes takes four digs, 24 sounds in all.
    EXPECT_EQ(app.timesPlayed(Sound::DigSound), 6 * 4);

    finger.tap(garden.animButtonNext);
    EXPECT_THAT(app.host.calls, ElementsAre("AddBannerAds 1", testing::EndsWith(" 1")));
    EXPECT_TRUE(app.runUntilScene("PeelPotato"));
}

TEST_F(Potatoes, OnlyTheMarkedSpotIsDugAndTheHintPrefersAStartedPlant) {
    const auto& garden = open<PotatoGardenScene>("Garden");
    const PotatoPlant& plant = *garden.PotatoPositions[4];
    // Held 0.35 below the plant, the shovel must not dig; the later move up by the same 0.35
    // brings it onto the spot.
    ASSERT_TRUE(carryShovel(garden, 4, {0, -0.35f}));
    app.run(0.7f);
    EXPECT_EQ(plant.phase, 0);
    finger.moveTo(finger.position() + Vec2{0, 0.35f}, 0.05f);
    ASSERT_TRUE(app.runUntil([&] { return plant.phase == 1; }, 1));
    finger.lift();

    // Plant 4 has had one dig and the others none, so a hint at its position shows that a started
    // plant comes first.
    ASSERT_TRUE(app.runUntil([&] { return garden.animShovelTutorial->currentState() == "Dig"; }, 4));
    EXPECT_LT(distance(garden.animShovelTutorial->node().worldPosition(), plant.node().worldPosition()), 0.01f);
}

TEST_F(Potatoes, AShovelLetGoInTheLastDigGetsHomeAndDigsAgain) {
    const auto& garden = open<PotatoGardenScene>("Garden");
    const Vec2 home = garden.Shovel->node().worldPosition();
    carryShovel(garden, 0);
    // The potato is found while the last dig is still running, which makes this the moment to let
    // go. Reaching a count of 2 afterwards needs a shovel that works again.
    ASSERT_TRUE(app.runUntil([&] { return garden.PotatoPositions[0]->bFoundPotato; }));
    finger.lift();
    app.run(1);
    EXPECT_LT(distance(garden.Shovel->node().worldPosition(), home), 0.001f);
    playUntil([&] { return collected() == 2; });
}

TEST_F(Potatoes, ADigEndsThoughTheShovelIsPickedUpAgainDuringIt) {
    const auto& garden = open<PotatoGardenScene>("Garden");
    const ShovelDragScript& shovel = *garden.Shovel;
    carryShovel(garden, 0);
    ASSERT_TRUE(app.runUntil([&] { return shovel.bDigging; }));
    finger.lift();
    app.runUntil([&] { return !shovel.bMovingBack; });
    ASSERT_TRUE(carryShovel(garden, 1));
    // Confirms the overlap this test is about: the shovel is already in hand again while the first
    // dig has not ended. Without it the check below would prove nothing.
    ASSERT_TRUE(shovel.bDrag && shovel.bDigging);
    EXPECT_TRUE(app.runUntil([&] { return garden.PotatoPositions[1]->phase > 0; }, 2));
}

TEST_F(Potatoes, OneThatMissesTheHookOrLosesTheFocusReturnsToTheBasket) {
    const auto& scene = open<PeelPotatoScene>("PeelPotato", 3);
    EXPECT_EQ(std::ranges::count_if(scene.BasketPotatoes, [](Ref<Node> potato) { return potato->active(); }), 3);
    Node& potato = *scene.BasketPotatoes[0];
    const Node* place = potato.parent();
    const Vec2 home = potato.worldPosition();
    for (bool interrupted : {false, true}) {
        // The first round drops the potato away from the hook. The second holds it right on the
        // hook, so only the lost focus can send it back to the basket.
        ASSERT_TRUE(finger.carry(potato, potato, interrupted ? scene.potatoParent->worldPosition() : Vec2{2, -2}));
        if (interrupted) loseAndRegainFocus();
        finger.lift();
        app.run(1);
        EXPECT_EQ(potato.parent(), place);
        EXPECT_LT(distance(potato.worldPosition(), home), 0.001f);
    }
}

TEST_F(Potatoes, TenStepsWashOffTheDirtAndTheLastThreeLeaveDrops) {
    const auto& scene = open<PeelPotatoScene>("PeelPotato", 2);
    playUntil([&] { return scene.phase == Phase::Washing; });
    app.run(2);
    WaterHose& hose = *scene.waterHose;
    const Vec2 potato = app.stage.get("PotatoWash/Skin").worldPosition();
    finger.carry(hose.node(), hose.TestPoint, potato);
    ASSERT_TRUE(app.runUntil([&] { return scene.dirtWashPhase == 7; }, 4));
    finger.lift();
    app.run(2);
    // Seven of ten steps take 0.1 each from the dirt's opacity, which leaves 0.3. The drops are
    // still invisible, since they belong to the last three steps.
    EXPECT_NEAR(scene.DirtImage->color.a, 0.3f, 0.001f);
    EXPECT_EQ(scene.WaterDrops->color.a, 0);

    finger.carry(hose.node(), hose.TestPoint, potato, 0.05f);
    ASSERT_TRUE(app.runUntil([&] { return hose.bIskoriscen; }, 1.1f));
    EXPECT_NEAR(scene.DirtImage->color.a, 0, 0.001f);
    // Three steps of 0.33 add up to 0.99, hence not quite 1.
    EXPECT_NEAR(scene.WaterDrops->color.a, 0.99f, 0.001f);

    // The scene was opened with two potatoes, so the hose becomes usable again for the second one,
    // with full dirt and no drops.
    ASSERT_TRUE(app.runUntil([&] { return !hose.bIskoriscen; }, 3.1f));
    EXPECT_EQ(scene.DirtImage->color.a, 1);
    EXPECT_EQ(scene.WaterDrops->color.a, 0);
}

TEST_F(Potatoes, AToolFallsSilentAndStaysWithinReachHoweverItsDragEnds) {
    const auto& scene = open<PeelPotatoScene>("PeelPotato", 1);
    const struct {
        Phase phase;
        Ref<RubbingTool> tool;
        Sound sound;
    } cases[]{{Phase::Washing, scene.waterHose, Sound::WaterHoseSound},
              {Phase::Drying, scene.airBlower, Sound::AirBlowerSound}};

    for (const auto& expected : cases) {
        playUntil([&] { return scene.phase == expected.phase; });
        app.run(3);
        // The drag ends by lifting, by lost focus and by lifting again. Each carry has to get hold
        // of the tool anew, which fails if the drag to the far corner left it out of reach.
        for (bool interrupted : {false, true, false}) {
            ASSERT_TRUE(finger.carry(expected.tool->node(), expected.tool->TestPoint, {9, -9}));
            EXPECT_TRUE(isPlaying(expected.sound));
            interrupted ? loseAndRegainFocus() : finger.lift();
            EXPECT_FALSE(isPlaying(expected.sound));
            // After a lost focus the finger is still down and has to be released before the next
            // carry.
            finger.lift();
        }
    }
}

TEST_F(Potatoes, GrabbingThePeelerInFlightLosesNoSlice) {
    const auto& scene = open<PeelPotatoScene>("PeelPotato", 1);
    DragItem& peeler = *scene.potatoPeeler;
    playUntil([&] { return peeler.canBePickedUp(); });
    finger.carry(peeler.node(), peeler.TestPoint, scene.peelerTestPoints[0]->worldPosition(), 0.05f);
    // The peeler ends its own drag on reaching the strip, although the finger has not been lifted.
    ASSERT_TRUE(app.runUntil([&] { return !peeler.bDrag; }, 1));
    ASSERT_TRUE(finger.carry(peeler.node(), peeler.TestPoint, {2, -3}, 0.05f));
    // The slice has not been counted yet, so the peeler was grabbed in the middle of it; the slice
    // must still complete within 0.3 seconds.
    ASSERT_EQ(scene.peelingPhase, 0);
    EXPECT_TRUE(app.runUntil([&] { return scene.peelingPhase == 1; }, 0.3f));
}

TEST_F(Potatoes, EveryOneIsPeeledInThreeStripsAndCutFourTimes) {
    open<PeelPotatoScene>("PeelPotato", 2);
    // Play runs on through the cutting scene until frying opens, so the sound counts cover both
    // scenes: 6 strips and 8 cuts for two potatoes.
    playUntil([&] { return app.stage.sceneName() == "FryChips"; });
    EXPECT_EQ(app.timesPlayed(Sound::PeelPotatoSound), 2 * 3);
    EXPECT_EQ(app.timesPlayed(Sound::KnifeCutSound), 2 * 4);
}

} // namespace
} // namespace kitchen::test

/*
 * Tries the slushy scenes at their edges: odd orders of taps, interrupted drags, limits, and what
 * carries over from one scene to the next. The SlushySteps fixture opens a scene, waits a given
 * time and returns its controller, while a Runner plays the stretches that are not under test.
 * Scenes share one GameData record, through which choices such as the mould and the flavour
 * travel. Errors collected by the app fail the test at teardown.
 */
#include <gmock/gmock.h>

#include "games/slushy/blender/dish_script.h"
#include "games/slushy/blender/mix_slush_scene.h"
#include "games/slushy/decoration/slush_decoration_scene.h"
#include "games/slushy/drink/drink_slush_scene.h"
#include "games/slushy/ice/make_ice_scene.h"
#include "tests/play/runner.h"

namespace kitchen::test {
namespace {

using namespace Frostwick;
using testing::ElementsAreArray;
using testing::IsEmpty;

class SlushySteps : public testing::Test {
protected:
    // The returned controller belongs to the scene just opened, so the reference must not be used
    // after another open.
    template <class Controller>
    Controller& open(std::string_view scene, float wait) {
        app.open(scene);
        app.run(wait);
        return app.controller<Controller>();
    }
    void playUntil(const std::function<bool()>& done) {
        Goal goal{.game = Game::Frostwick};
        Runner(app, 1).playUntil(goal, done);
    }
    void TearDown() override { EXPECT_THAT(app.errors, IsEmpty()); }

    TestApp app;
    Finger finger{app};
    GameData& record = app.stage.shared<GameData>();
};

TEST(SlushyScenes, AskForTheirAdvertsAndLeaveByHome) {
    const struct {
        const char* scene;
        bool greetsVivo, stopsTime;
    } scenes[]{{"CupDecoration1", false, false}, {"SelectFlavor1", false, false},   {"MakeIce1", true, true},
               {"MixSlush1", true, false},       {"SlushDecoration1", true, false}, {"DrinkSlush1", true, false}};
    // Each pair gets an app of its own, because the channel is set through the app id at
    // construction and the host's list of calls has to start empty.
    for (const auto& [scene, greetsVivo, stopsTime] : scenes)
        for (const std::string channel : {"oppo", "mi", "jinli", "vivo", "other"}) {
            SCOPED_TRACE(fmt::format("{} on {}", scene, channel));
            TestApp app({.appId = "a." + channel});
            app.open(scene);
            app.run(4);
            Finger(app).tap("ButtonHome");
            app.run(1);
            // Of the six scenes, only MakeIce1 stops the clock while the question is shown.
            EXPECT_EQ(app.stage.clock.timeScale, stopsTime ? 0 : 1);
            Finger(app).tap("ButtonYes");

            // Off OPPO the question brings an interstitial of its own.
            std::vector<std::string> expected{"InitNativeBanner true", "ShowInt 1"};
            if (channel != "oppo") expected = {"AddBannerAds 1", "ShowInt 1", "ShowInt 1"};
            // MakeIce1 on vivo therefore expects four calls: ShowInt 1, AddBannerAds 1, ShowInt 1,
            // ShowInt 1.
            if (channel == "vivo" && greetsVivo) expected.insert(expected.begin(), "ShowInt 1");
            EXPECT_THAT(app.host.calls, ElementsAreArray(expected));
            EXPECT_TRUE(app.runUntilScene("SelectScene", 5));
        }
}

TEST_F(SlushySteps, SwipingTheShelfChoosesNoMouldAndThePitcherWaitsForOne) {
    // Set before the scene opens, as if left over from an earlier visit. Opening has to reset it,
    // or the pitcher could be dragged with no mould chosen.
    DragItem::OneItemEnabledNo(app.stage) = MakeIceScene::pitcherNo;
    auto& scene = open<MakeIceScene>("MakeIce1", 3);
    finger.carry(scene.PitcherDragItem->node(), scene.PitcherDragItem->node(), {});
    EXPECT_FALSE(scene.PitcherDragItem->bDrag);

    finger.press(app.stage.find("Mold02/Mold"));
    // Moving after pressing on a mould makes the touch a swipe, which must not count as choosing
    // it.
    finger.moveTo(finger.position() - Vec2{2, 0});
    finger.lift();
    EXPECT_FALSE(scene.SelectedMold);

    app.run(2);
    finger.scrollToAndTap(app.stage.find("Mold05/Mold"));
    // The record counts moulds from zero, so Mold05 is stored as 4.
    EXPECT_EQ(record.selectedMold, 4);
}

TEST_F(SlushySteps, APourFinishesThoughThePitcherIsGrabbed) {
    auto& scene = open<MakeIceScene>("MakeIce1", 3);
    finger.tap("Mold01/Mold");
    app.run(3);
    // The pitcher leaves once every cell is full.
    const Ref<DragItem> pitcher = scene.PitcherDragItem;
    // Grabs the pitcher at once, shortly before the water would start (it comes half a second
    // after arrival) and while it is running.
    for (const float delay : {0.0f, 0.4f, 1.0f}) {
        ASSERT_TRUE(pitcher);
        // Slots are cleared as their cells are served, so the first one still set is the next cell
        // to fill.
        const Ref<Node> cell = *std::ranges::find_if(pitcher->TargetPoint, [](Ref<Node> slot) { return bool(slot); });
        finger.carry(pitcher->node(), pitcher->TestPoint, cell->worldPosition(), 0.1f);
        ASSERT_TRUE(app.runUntil([&] { return !pitcher->bDrag; }, 1));
        app.run(delay);
        ASSERT_TRUE(finger.drag(pitcher->node(), pitcher->node(), {2, 3}, 0.1f));
        app.run(3);
    }
    ASSERT_TRUE(pitcher);
    // Three slots are cleared and the pitcher is still there, so at least one cell is left for the
    // Runner to fill.
    EXPECT_EQ(std::ranges::count(pitcher->TargetPoint, Ref<Node>()), 3);
    playUntil([&] { return app.services().blocker->blocking(); });
    for (Ref<Node> cell : scene.SelectedMold->children()) EXPECT_TRUE(cell->child("Ice").active());
}

TEST_F(SlushySteps, EveryPieceLandsInTheBlenderEvenAfterAVisitThatEndedWhileADishTipped) {
    open<MixSlushScene>("MixSlush1", 1);
    auto& dish = app.stage.get("DishIce").get<DishScript>();
    finger.drag(dish.node(), dish.TestPoint, dish.SnapPosition->worldPosition());
    ASSERT_TRUE(dish.bIskoriscen);

    // Reopens the scene while the dish is still tipping. Whatever the broken-off visit had under
    // way must not disturb the new one, and `dish` may no longer be used.
    const BlenderHandle& handle = *open<MixSlushScene>("MixSlush1", 1).blenderHandle;
    playUntil([&] { return handle.mixingTime > 5; });
    // The scene holds as many bodies as the holder has children, so no piece was left outside the
    // blender.
    EXPECT_EQ(size_t(handle.ContentHoder->childCount()), app.stage.sceneRoot().findAllBelow<Body>().size());
    for (Ref<Node> piece : handle.ContentHoder->children())
        EXPECT_TRUE((Rect{-180, 0, 360, 440}).contains(piece->position));
}

TEST_F(SlushySteps, OnlyATurningHandleMixesAndAnEmptyBlenderMixesToo) {
    const BlenderHandle& handle = *open<MixSlushScene>("MixSlush1", 1).blenderHandle;
    // Reports both dishes as used without tipping either, which brings up the blender with nothing
    // in it.
    for (int dish : {0, 1}) app.stage.camera().send("DishUsed", dish);
    app.run(3.5f);
    finger.press(handle.node().worldPosition() + Vec2{0.7f, 0});
    // Moves straight away from the axle. The direction from axle to finger stays the same, so the
    // handle must not turn.
    finger.moveTo(finger.position() + Vec2{0.2f, 0});
    EXPECT_NEAR(handle.node().rotation, 0, 0.1f);

    // Compared with its own earlier value rather than with zero, so only the two seconds of
    // holding still are tested.
    const float mixed = handle.mixingTime;
    app.run(2);
    EXPECT_EQ(handle.mixingTime, mixed);
    EXPECT_FALSE(app.services().of(Game::Frostwick).sounds->isPlaying(Sound::Blender));
    finger.lift();

    playUntil([&] { return app.stage.sceneName() == "SelectFlavor1"; });
    EXPECT_TRUE(record.bFillFlavor);
}

TEST_F(SlushySteps, ACupTakesFiftyStampsAndATabDropsTheChoice) {
    auto& scene = open<SlushDecorationScene>("SlushDecoration1", 3);
    finger.tap("Item6");
    finger.tap(Vec2{2.6f, 0});
    finger.tap("ButtonSet0");
    finger.tap(Vec2{});
    // Neither the tap 2.6 to the side nor the one in the middle after changing tabs may leave a
    // stamp.
    EXPECT_EQ(scene.stamper->decCounter, 0);

    // A fruit tapped while the candies come in stamps neither.
    finger.tap("ButtonSet1");
    ASSERT_TRUE(finger.tap("Item6"));
    finger.tap(Vec2{});
    EXPECT_EQ(scene.stamper->decCounter, 0);

    app.run(1);
    finger.tap("Item6");
    // One tap more than the cup takes; the last must be ignored.
    for (int taps = 0; taps < 51; ++taps) finger.tap(Vec2{});
    const Node& stamps = *scene.stamper->decorationsHolder;
    EXPECT_EQ(stamps.childCount(), 50);
    // Both indices count from zero: ButtonSet1 is set 1, and Item6 is its entry 5.
    EXPECT_EQ(stamps.child(0).image().sprite(), Sprite(scene.decorationsMenu->sets[1][5]));
}

TEST_F(SlushySteps, NextNeedsAStrawInTheLidAndThatStrawIsDrunkFrom) {
    Straw& tool = *open<SlushDecorationScene>("SlushDecoration1", 3).straw;
    finger.tap("ButtonNext");
    app.run(3.5f);
    // Takes the straw 0.8 above its origin, holds it over the lid for a moment, lets go and waits
    // for it to come to rest. Only `x` decides whether it meets the hole.
    const auto carryStraw = [&](size_t index, float x) {
        finger.press(tool.straws[index]->worldPosition() + Vec2{0, 0.8f});
        finger.moveTo({x, 4.5f});
        app.run(0.6f);
        finger.lift();
        app.run(2.5f);
    };
    const float hole = tool.TargetPoint->worldPosition().x;
    carryStraw(4, hole);
    EXPECT_TRUE(tool.bStarwInCup);

    // Dropped one unit beside the hole, this straw does not count, and the one put in before no
    // longer does either. Next must therefore lead nowhere.
    carryStraw(1, hole - 1);
    finger.tap("ButtonNext");
    EXPECT_FALSE(app.runUntilScene("DrinkSlush1", 8));

    carryStraw(5, hole);
    // Copied now, because the straw disappears with this scene and is compared with the one in the
    // next.
    const Sprite chosen = tool.straws[5]->image().sprite();
    finger.tap("ButtonNext");
    // Too late to take another.
    finger.tap(tool.straws[0]->worldPosition() + Vec2{0, 0.8f});
    EXPECT_TRUE(tool.bStarwInCup);
    ASSERT_TRUE(app.runUntilScene("DrinkSlush1"));
    app.run(0.5f);
    const Image& straw = *app.controller<DrinkSlushScene>().StrawCup;
    EXPECT_EQ(straw.sprite(), chosen);
    EXPECT_NEAR(straw.node().position.x, 0, 1);
}

TEST_F(SlushySteps, ACupEmptiedUnderAHeldFingerStaysFullAfterReplayAndNextEndsTheRun) {
    record.selectedFlavor = 3;
    auto& scene = open<DrinkSlushScene>("DrinkSlush1", 2);
    const auto drinkUp = [&] {
        finger.press(scene.CupImage->node().worldPosition());
        // Holds on past the point where the cup is empty, so the finger is still down when
        // drinking ends.
        app.run(7);
        finger.lift();
    };
    drinkUp();
    app.run(2);
    ASSERT_TRUE(finger.tap("ButtonReplay"));
    app.run(3);
    // A slush position of 0 means a full cup. It must still be so three seconds after Replay.
    EXPECT_EQ(scene.SlushImage->node().position.y, 0);

    // The offer waits its turn behind the leave-the-game question.
    drinkUp();
    finger.tap("ButtonHome");
    app.run(3);
    EXPECT_FALSE(scene.PopUpReply->active());
    finger.tap("ButtonNo");
    app.run(2);
    ASSERT_TRUE(finger.tap("ButtonNext"));
    // Finishing the run clears the flavour that was set at the start of the test.
    EXPECT_EQ(record.selectedFlavor, -1);
    EXPECT_TRUE(app.runUntilScene("SelectScene", 5));
}

} // namespace
} // namespace kitchen::test

/*
 * Covers the popsicle scenes from pouring juice and freezing to dipping, decorating and eating.
 * Tests arrive in a scene, then mix exact touches of their own with stretches where the runner
 * plays on until a condition holds. What one scene passes to the next goes through the shared game
 * data, so tests fill in those fields before arriving and read them afterwards. Much is judged by
 * colours sampled from the captured picture, and the meal by its clock and by how much of the
 * treat's mask remains.
 */
#include <gmock/gmock.h>

#include "framework/transition/fake_loading.h"
#include "games/icecream/decoration/icecream_decoration.h"
#include "games/icecream/eating/eat_ice_cream.h"
#include "games/icecream/freeze_popsicle/freeze_scene.h"
#include "games/icecream/layered_popsicles/make_and_freeze_popsicle.h"
#include "games/icecream/make_popsicle/make_popsicle_scene.h"
#include "games/icecream/melt_chocolate/melt_chocolate_scene.h"
#include "tests/play/runner.h"

namespace kitchen::test {
namespace {

using namespace Icecream;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Allows each colour channel to be off by less than 0.16, so 0.5 accepts 0.6 but not 0.7, and
// demands a nearly opaque pixel, so that an empty spot can't pass for a dark colour.
MATCHER_P(LooksLike, color, "") {
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) < 0.16f &&
           arg.a > 0.9f;
}

struct Popsicles : testing::Test {
    // The members below are built in this order and refer to earlier ones, so app must stay first
    // and runner before finger.
    TestApp app;
    Runner runner{app, 1};
    // The runner's own finger, so that a test's touches and the runner's play are those of one
    // hand.
    Finger& finger = runner.finger;
    Stage& stage = app.stage;
    GameData& data = stage.shared<GameData>();

    void TearDown() override { EXPECT_THAT(app.errors, IsEmpty()); }

    void arrive(std::string_view scene) {
        app.open(scene);
        app.run(3.5f);
    }
    void playUntil(const std::function<bool()>& done) {
        Goal goal{.game = Game::Icecream};
        runner.playUntil(goal, done);
    }
    bool nextIsShown() const { return stage.find("ButtonNext"); }
    /// The captured treat's colour at the given shares of its picture.
    Color captured(float x, float y) const {
        // The picture must have been captured already. Shares count from the bottom left and must
        // stay below 1, since 1 would give an index just past the edge.
        const Texture& picture = *data.FinishedIceCreamTex;
        return picture.pixel(int(x * float(picture.width())), int(y * float(picture.height())));
    }
};

TEST(PopsicleScenes, EachAsksForItsChannelsBannerAndItsYesLeadsOut) {
    const std::pair<const char*, const char*> exits[]{
        {"MakePopsicle", "SelectScene"}, {"FreezePopsicle", "HomeScene"},     {"MakeAndFreezePopsicle", "SelectScene"},
        {"MeltChocolate", "HomeScene"},  {"IceCreamDecoration", "HomeScene"}, {"EatIceCream", "HomeScene"}};
    for (const std::string appId : {"a.oppo", "a.mi", "a.jinli", "a.vivo", "a.other"}) {
        TestApp app({.appId = appId});
        Finger finger(app);
        for (const auto& [scene, exit] : exits) {
            SCOPED_TRACE(appId + " " + scene);
            // One app visits all six scenes, so the calls of the scene before are dropped before
            // the next one opens and asks for its banner.
            app.host.calls.clear();
            app.open(scene);
            app.run(3.5f);
            EXPECT_THAT(app.host.calls, ElementsAre(appId == "a.oppo" ? "InitNativeBanner true" : "AddBannerAds 1"));
            finger.tap("ButtonHome");
            app.run(1);
            finger.tap("ButtonYes");
            EXPECT_TRUE(app.runUntilScene(exit, 4));
            // The question stops the clock; leaving through it must not carry the stop into the
            // next scene.
            EXPECT_EQ(app.stage.clock.timeScale, 1);
            app.run(1);
        }
        EXPECT_THAT(app.errors, IsEmpty());
    }
}

TEST_F(Popsicles, TheBottlePoursOnceHoweverOftenItIsTapped) {
    data.SlicedFruit = {3, 4, 5};
    arrive("MakePopsicle");
    const auto& scene = app.controller<MakePopsicleScene>();
    finger.scrollToAndTap(stage.find("Bottle3"));
    app.run(2);
    // A second choice sent after the bottle was picked. It must be ignored: the colour checked
    // below is still that of bottle 3, juices[2].
    stage.camera().send("JuiceSelected", 5);
    ASSERT_TRUE(finger.tap("JuiceBottle"));
    app.run(3.2f);
    // Taken while the juice is still rising. The second tap must neither stop the pour nor start
    // it again from the bottom.
    const float level = scene.PopsicleJuice->node().scale.x;
    ASSERT_TRUE(finger.tap("JuiceBottle"));
    EXPECT_GT(scene.PopsicleJuice->node().scale.x, level);
    EXPECT_EQ(scene.PopsicleJuice->color, juices[2].color);

    app.run(4.3f);
    ASSERT_TRUE(finger.tap("ButtonNext"));
    EXPECT_EQ(app.timesPlayed(Sound::WaterSound2), 1);
    EXPECT_EQ(data.selectedJuiceCol, juices[2].color);
    // The fruit set at the start has to be cleared, so that the cutting scene that follows begins
    // with none.
    EXPECT_THAT(data.SlicedFruit, ElementsAre(-1, -1, -1));
    EXPECT_TRUE(app.runUntilScene("CutFruit", 3));
}

TEST_F(Popsicles, AllTheFruitFreezesIntoThePicture) {
    data.selectedJuiceCol = juices[4].color;
    // The same fruit twice, then an empty place.
    data.SlicedFruit = {3, 3, -1};
    arrive("FreezePopsicle");
    const auto& scene = app.controller<FreezeScene>();
    Node& mould = scene.PospicleMoldHolder->node();
    const Vec2 home = mould.worldPosition();
    finger.drag(mould, mould, {0, 1});
    EXPECT_EQ(mould.worldPosition(), home) << "before the freezer has come";

    playUntil([&] { return nextIsShown(); });
    EXPECT_LT(distance(mould.worldPosition(), Vec2{0, -1}), 0.001f);
    EXPECT_THAT(captured(0.5f, 0.04f), LooksLike(juices[4].color));
    EXPECT_EQ(captured(0.05f, 0.95f).a, 0) << "the round tip is at the top";
    for (Ref<Image> piece : scene.captureImage->SourceFruits) {
        // Turns a position counted from the centre into a share of the picture: 0 becomes 0.5, and
        // a quarter of the width to the right becomes 0.75.
        const Vec2 share = piece->node().position / scene.captureImage->SC_ImageRect->size + 0.5f;
        const Color orange = captured(share.x, share.y);
        EXPECT_EQ(piece->node().parent(), &scene.FruitsHolder->node());
        // An orange piece has more red than blue; the juice alone is not what is looked for here.
        EXPECT_GT(orange.r, orange.b);
    }
}

TEST_F(Popsicles, EachLayerKeepsItsJuiceAndTheStickItsChoice) {
    arrive("MakeAndFreezePopsicle");
    const auto& scene = app.controller<MakeAndFreezePopsicle2>();
    const int choices[]{1, 4, 5};
    for (int layer = 0; layer < 3; ++layer) {
        // Each layer brings the slider anew, and a juice can be sent once it is there and touches
        // are accepted.
        ASSERT_TRUE(app.runUntil([&] { return stage.find("JuiceSlider") && app.takesTouches(); }));
        stage.camera().send("JuiceSelected", choices[layer]);
        // A second choice right behind the first must not replace it. Juice 2 is none of the three
        // choices, so it would show in the picture.
        stage.camera().send("JuiceSelected", 2);
        app.run(1.5f);
        // The phase counts finished layers: layer 0 is done when it reaches 1.
        playUntil([&] { return scene.popsiclePhase > layer; });
    }
    // The first layer poured ends up at the top of the picture and the last at the bottom. Choices
    // count from 1, so 1, 4 and 5 are juices[0], [3] and [4].
    EXPECT_THAT(captured(0.5f, 0.82f), LooksLike(juices[0].color));
    EXPECT_THAT(captured(0.5f, 0.5f), LooksLike(juices[3].color));
    EXPECT_THAT(captured(0.5f, 0.18f), LooksLike(juices[4].color));

    // Copied by value, because the scene that owns the handle is gone by the time the eating scene
    // is compared with it.
    const Sprite handle = scene.animPopsicles[0].handle->sprite();
    playUntil([&] { return stage.sceneName() == "EatIceCream" && app.takesTouches(); });
    EXPECT_EQ(stage.get("StickT").image().sprite(), handle);
}

TEST_F(Popsicles, ATipPushedIntoTheCornerStaysInThePotForItsFiveDips) {
    arrive("MeltChocolate");
    const auto& scene = app.controller<MeltChocolateScene>();
    const AddChocolate& popsicle = *scene.addChocolate;
    finger.scrollToAndTap(stage.find("Chocolate3"));
    app.run(2.5f);
    finger.tap("DishChocolatePieces");
    ASSERT_TRUE(app.runUntil([&] { return popsicle.bEnabled; }));

    const Vec2 corner = popsicle.LimitBotomRight->worldPosition();
    // First to a point half a unit inside the limits on both axes, so that the dip begins
    // normally; the later move then pushes far beyond the corner.
    finger.carry(popsicle.node(), popsicle.TestPoint, corner + Vec2{-0.5f, 0.5f});
    app.run(0.2f);
    finger.moveTo({2.7f, -4.5f});
    const Image& coat = *scene.fruitPopsicle.Chocolate;
    // Alpha is compared exactly, so each wait ends when the coat has taken that very value. Next
    // must still be hidden before each wait, which ties its appearance to the full coat.
    for (const float alpha : {0.4f, 0.6f, 0.8f, 1.0f}) {
        EXPECT_FALSE(nextIsShown());
        ASSERT_TRUE(app.runUntil([&] { return coat.color.a == alpha; }, 2));
        EXPECT_LT(distance(popsicle.TestPoint->worldPosition(), corner), 0.1f);
    }
    EXPECT_TRUE(nextIsShown());
    EXPECT_EQ(coat.sprite(), art::icecream::popsicles::fruitCoat_pink);
    // The finger is still down over the pot. Further time must not change the finished coat, and
    // the popsicle must count as out of the bowl.
    app.run(2);
    EXPECT_EQ(coat.color.a, 1);
    EXPECT_FALSE(popsicle.bInBowl);
}

TEST_F(Popsicles, OnlyAChosenDecorationIsStampedAndOnlyOnTheTreat) {
    data.gameNo = 1;
    data.selectedChocolateNo = 4;
    arrive("IceCreamDecoration");
    const Stamper& stamper = *app.controller<IcecreamDecoration>().stamper;
    const Vec2 middle = stamper.decorationsHolder->worldPosition();
    // Three taps that must stamp nothing: with no decoration chosen, with one chosen but two units
    // beside the treat, and after another set was opened, which drops the choice.
    finger.tap(middle);
    finger.tap("Item2");
    finger.tap(middle + Vec2{2, 0});
    finger.tap("ButtonSet0");
    finger.tap(middle);
    EXPECT_EQ(stamper.decCounter, 0);

    finger.tap("Item3");
    finger.tap("ButtonHome");
    app.run(1);
    // The question is open here. The choice of Item3 survives it, as the tap after ButtonNo stamps
    // without choosing again.
    finger.tap(middle);
    finger.tap("ButtonNo");
    app.run(1);
    EXPECT_EQ(stamper.decCounter, 0) << "through the question";

    finger.tap(middle);
    ASSERT_TRUE(stamper.decorationsHolder->findChild("dec00"));
    finger.tap("ButtonNext");
    EXPECT_LT(captured(0.5f, 0.535f).b, 0.9f) << "an orange slice on the white body";
    // A spot away from the stamp shows the coat: chocolate number 4 is chocolates[3].
    EXPECT_THAT(captured(0.7f, 0.76f), LooksLike(chocolates[3].color));
}

TEST_F(Popsicles, TheTreatTakesAThousandDecorationsAndNoMore) {
    arrive("IceCreamDecoration");
    const Stamper& stamper = *app.controller<IcecreamDecoration>().stamper;
    finger.tap("Item2");
    // One tap more than the limit. Names count from 0, so the thousandth stamp is dec999 and the
    // last tap adds nothing, in the shown holder and in the one for the capture alike.
    for (int i = 0; i < 1001; ++i) finger.tap(stamper.decorationsHolder->worldPosition());
    for (Ref<Node> holder : {stamper.decorationsHolder, stamper.decorationsHolderCapture}) {
        ASSERT_EQ(holder->childCount(), 1000);
        EXPECT_EQ(holder->child(999).name, "dec999");
    }
}

TEST_F(Popsicles, NextDuringAReplayLeavesTheBarePopsicleAlone) {
    arrive("IceCreamDecoration");
    finger.tap("ButtonReplay");
    app.run(1.05f);
    // Calls the handler directly, so that it runs in the middle of the replay whether or not the
    // button would take a touch then. No picture may be captured.
    app.controller<IcecreamDecoration>().ButtonNextClicked();
    EXPECT_FALSE(data.FinishedIceCreamTex);
}

struct Eating : Popsicles {
    // Looked up on each call, not kept, since tests reload the scene and a stored reference would
    // outlive it.
    EatIceCream& scene() { return app.controller<EatIceCream>(); }
    int timeLeft() { return scene().gameTimer->TimeLeft; }
    int treatLeft() { return scene().icecreamImage->mask->remaining(); }
    void bite(float y = 0) { finger.tap(scene().icecreamImage->node().worldPosition() + Vec2{0, y}); }

    /// Ends as the clock starts.
    void beginMeal() {
        arrive("EatIceCream");
        const int whole = treatLeft();
        bite();
        EXPECT_EQ(treatLeft(), whole) << "before the button";
        finger.tap("ButtonTapToEat");
        // The clock starts at 20, so 19 is its first tick. Later times in the tests count from
        // this moment, and the host's calls are cleared to leave just those of the meal.
        ASSERT_TRUE(app.runUntil([&] { return timeLeft() == 19; }, 1.2f));
        app.host.calls.clear();
    }
};

TEST_F(Eating, EveryRecipeCanBeEatenUpInTime) {
    // The shared recipe number is itself the loop counter, so the scenes see each recipe in turn.
    for (data.gameNo = 1; data.gameNo <= 5; ++data.gameNo) {
        SCOPED_TRACE(data.gameNo);
        // Drops the picture of the recipe before, so that it can't be eaten in place of the new
        // one.
        data.FinishedIceCreamTex = nullptr;
        arrive("IceCreamDecoration");
        playUntil([&] { return stage.sceneName() == "EatIceCream" && app.takesTouches(); });
        app.host.calls.clear();
        playUntil([&] { return scene().bFinished; });
        const int spare = timeLeft();
        // As long as the whole clock: if it still ran after the last bite, the spare time would be
        // gone.
        app.run(20);
        EXPECT_GT(spare, 3);
        EXPECT_EQ(timeLeft(), spare);
        EXPECT_FALSE(stage.find("SC_Tex"));
        EXPECT_NE(scene().imageEndMessage->sprite(), scene().endMessagesSprtes[0]);
        EXPECT_THAT(app.host.calls, Not(Contains("ShowInt 1")));
    }
}

TEST_F(Eating, RunningOutOfTimeEndsTheMealWithAnAdvert) {
    beginMeal();
    // From 19 left, 8.9 s is just short of the tenth second and 9.1 s just past it. In the same
    // way the meal still runs at 18.9 s and is over at 19.1 s.
    app.run(8.9f);
    EXPECT_NE(scene().animTimer->currentState(), "10sec");
    app.run(0.2f);
    EXPECT_EQ(scene().animTimer->currentState(), "10sec");
    app.run(9.8f);
    EXPECT_FALSE(scene().bFinished);
    app.run(0.2f);
    EXPECT_EQ(scene().imageEndMessage->sprite(), scene().endMessagesSprtes[0]);
    EXPECT_EQ(app.timesPlayed(Sound::OutOfTimeSound), 1);

    const int left = treatLeft();
    bite();
    app.run(2.5f);
    EXPECT_EQ(treatLeft(), left);
    EXPECT_THAT(app.host.calls, ElementsAre("ShowInt 1"));
    EXPECT_FALSE(finger.tap("ButtonHome"));
    ASSERT_TRUE(finger.tap("ButtonReplay"));
    // The clock is full again after four seconds, because a new meal waits for its button before
    // it counts.
    app.run(4);
    EXPECT_EQ(timeLeft(), 20);
}

TEST_F(Eating, GoingToTheBackgroundPausesUntilTheChildGoesOn) {
    beginMeal();
    const int whole = treatLeft();
    stage.setBackground(true);
    stage.setBackground(false);
    // Long enough for the fake loading to go away by itself; even then the game must wait for
    // ButtonContinue.
    app.run(FakeLoading::fakeLoadingRemovalTimer + 5);
    bite(1.5f);
    EXPECT_EQ(timeLeft(), 19);

    ASSERT_TRUE(finger.tap("ButtonContinue"));
    // Too early: the meal has not resumed yet, so this bite takes nothing, and neither did the one
    // made during the pause.
    app.run(0.7f);
    bite();
    EXPECT_EQ(treatLeft(), whole);
    app.run(1.5f);
    bite();
    EXPECT_LT(treatLeft(), whole);
    EXPECT_LT(timeLeft(), 19);
}

TEST_F(Eating, TheQuestionStopsTheClockEvenWhenItIsOpenedAgainAtOnce) {
    beginMeal();
    const int whole = treatLeft();
    finger.tap("ButtonHome");
    app.run(1);
    finger.tap("ButtonNo");
    app.run(0.6f);
    // Only 0.6 s after "No", while the return to the game is still under way. That pending return
    // must not start the clock behind the new question; 25 s would use up the 19 that are left.
    ASSERT_TRUE(finger.tap("ButtonHome"));
    app.run(25);
    bite();
    EXPECT_EQ(timeLeft(), 19);
    EXPECT_EQ(treatLeft(), whole);

    finger.tap("ButtonNo");
    app.run(1.1f);
    bite();
    const int bitten = treatLeft();
    // At another height, where there is still something to take, so an unchanged amount means that
    // the bite was refused.
    bite(1);
    EXPECT_LT(bitten, whole);
    EXPECT_EQ(treatLeft(), bitten) << "a second bite within 0.3 s";
}

} // namespace
} // namespace kitchen::test

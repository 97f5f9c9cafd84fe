/*
 * Plays the cutting scenes of the ice-cream and the slushy game with a simulated finger, and
 * checks strokes, records, sounds, advert calls and the scene that follows. Most tests rest on
 * cutAll, which strokes whenever the knife can be dragged and ends once it stays away. The fixture
 * writes a recipe into the shared record and opens the scene; the slushy tests each set up an app
 * of their own.
 */
#include "tests/play/players/cutting.h"

#include <gmock/gmock.h>

#include "games/icecream/cut_fruit/cut_fruit_scene.h"
#include "shell/state/slushy_data.h"

namespace kitchen::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Knife& knifeOf(TestApp& app) { return app.stage.get("Knife").get<Knife>(); }
// A failed assertion returns only from this helper; the test that called it goes on.
void waitForKnife(TestApp& app) {
    ASSERT_TRUE(app.runUntil([&] { return knifeOf(app).bEnableDrag; }, 5));
}

/// Cuts until the knife stays away, and counts the strokes.
int cutAll(TestApp& app, Finger& finger) {
    int strokes = 0;
    // Looks for the knife first, because knifeOf expects one to be there.
    const auto ready = [&] { return app.stage.find("Knife") && knifeOf(app).bEnableDrag; };
    while (app.runUntil(ready, 4) && strokes < 50) strokes += strokeKnife(app, finger);
    return strokes;
}

struct CutFruit : testing::Test {
    // The recipe goes into the record before the scene opens, so that the scene finds it when it
    // is built.
    void open(int recipe) {
        record.gameNo = recipe;
        app.open("CutFruit");
        app.run(2);
    }
    void choose(int fruit) { ASSERT_TRUE(finger.scrollToAndTap(app.stage.get(fmt::format("Item{}", fruit)))); }
    void TearDown() override { EXPECT_THAT(app.errors, IsEmpty()); }

    // Must stay the first member, since the finger and the record are both made from it.
    TestApp app;
    Finger finger{app};
    Icecream::GameData& record = app.stage.shared<Icecream::GameData>();
};

TEST_F(CutFruit, APopsicleTakesTwoFruitsAndNoChocolate) {
    open(1);
    EXPECT_FALSE(app.stage.find("Item11") || app.stage.find("Item12"));
    choose(10);
    EXPECT_EQ(cutAll(app, finger), 3); // one mango, three lines
    // One fruit is not enough for this recipe, so the way on has to stay closed until the second
    // is cut.
    EXPECT_FALSE(app.stage.find("ButtonNext"));
    choose(4);
    EXPECT_EQ(cutAll(app, finger), 3); // three blueberries
    EXPECT_THAT(record.SlicedFruit, ElementsAre(10, 4, -1));
    const SliceBowl& bowl = app.stage.get("Bowl").get<SliceBowl>();
    // Choices count from 1 but slices from 0: fruit 10 leaves slices[9] in the bowl and fruit 4
    // leaves slices[3].
    EXPECT_EQ(bowl.heap[0]->sprite(), Sprite(bowl.slices[9]));
    EXPECT_EQ(bowl.heap[1]->sprite(), Sprite(bowl.slices[3]));
    finger.tap("ButtonNext");
    EXPECT_TRUE(app.runUntilScene("FreezePopsicle", 4));
}

TEST_F(CutFruit, ASecondTapInTheMenuDoesNothing) {
    open(3);
    finger.tap("Item1");
    // This tap has to hit the item, or the record below would prove nothing about ignoring it.
    ASSERT_TRUE(finger.tap("Item2"));
    EXPECT_EQ(cutAll(app, finger), 6); // two strawberries, three lines each
    EXPECT_THAT(record.SlicedFruit, ElementsAre(1, -1, -1));
    finger.tap("ButtonNext");
    EXPECT_TRUE(app.runUntilScene("MixFill", 4));
}

TEST_F(CutFruit, ACutNeedsTheKnifeAtTheEndAndAMovingFingerAndThenANewDrag) {
    open(3);
    choose(1);
    waitForKnife(app);
    const Node& knife = knifeOf(app).node();
    const float top = knife.worldPosition().y;
    finger.press(knifeOf(app).node());
    finger.moveTo(finger.position() + Vec2{0, 1});
    EXPECT_NEAR(knife.worldPosition().y, top, 0.001f);

    // The knife reaches the end within one frame and the finger then rests, so two seconds there
    // make no cut. The slow move that follows makes exactly one: the knife goes to the next line
    // and ignores the rest of the same drag.
    finger.moveTo({0, -4}, frameSeconds);
    app.run(2);
    EXPECT_NEAR(knife.worldPosition().y, app.stage.get("KnifeEndPos1").worldPosition().y, 0.001f);
    EXPECT_EQ(app.timesPlayed(Sound::KnifeCutSound), 0);
    finger.moveTo({0, -4.9f}, 4);
    EXPECT_EQ(app.timesPlayed(Sound::KnifeCutSound), 1);
    EXPECT_LT(distance(knife.worldPosition(), app.stage.get("KnifeStartPos2").worldPosition()), 0.001f);
}

TEST_F(CutFruit, TheKnifeGoesDownTheLineOnePointFourTimesAsFarAsTheFinger) {
    open(3);
    choose(1);
    waitForKnife(app);
    const Node& knife = knifeOf(app).node();
    finger.press(knifeOf(app).node());
    const auto lower = [&](float by) {
        finger.moveTo(finger.position() - Vec2{0, by});
        app.run(1);
        return knife.worldPosition().y;
    };
    // Past where the knife still rests at the start of the line, and short of its end.
    const float high = lower(1.2f), low = lower(0.5f);
    // Half a unit of finger makes 0.7 of knife. Comparing two points on the line cancels the
    // stretch at its start where the knife does not move yet.
    EXPECT_NEAR(high - low, 1.4f * 0.5f, 0.01f);
    EXPECT_EQ(app.timesPlayed(Sound::KnifeCutSound), 0);
}

TEST_F(CutFruit, HomeLeavesAtOnceWithAnInterstitial) {
    open(3);
    finger.tap("ButtonHome");
    EXPECT_THAT(app.host.calls, ElementsAre("InitNativeBanner true", "ShowInt 1"));
    EXPECT_TRUE(app.runUntilScene("SelectScene", 4));
}

TEST(SlushyCutting, TheFlavourSetsThePiecesAndTheSceneEndsByItself) {
    // Each pair is a flavor and the strokes it must take, written as a product: flavor 2 needs 2 *
    // 4 = 8.
    for (const auto& [flavor, strokes] : {std::pair{1, 3 * 3}, {2, 2 * 4}, {6, 5 * 1}, {7, 4 * 3}}) {
        SCOPED_TRACE(flavor);
        TestApp app;
        Finger finger(app);
        app.stage.shared<Frostwick::GameData>().selectedFlavor = flavor;
        app.open("CutFruit1");
        EXPECT_EQ(cutAll(app, finger), strokes);
        EXPECT_TRUE(app.runUntilScene("MixSlush1", 3));
        EXPECT_THAT(app.errors, IsEmpty());
    }
}

TEST(SlushyCutting, TheQuestionStopsTimeAndYesAsksForNoInterstitial) {
    TestApp app({.appId = "a.vivo"});
    Finger finger(app);
    app.open("CutFruit1");
    app.run(4);
    EXPECT_THAT(app.host.calls, ElementsAre("ShowInt 1", "AddBannerAds 1"));
    finger.tap("ButtonHome");
    app.run(1);
    EXPECT_EQ(app.stage.clock.timeScale, 0);

    // Forgets the calls made so far, so that the check below sees only what the answer causes.
    app.host.calls.clear();
    finger.tap("ButtonYes");
    EXPECT_THAT(app.host.calls, IsEmpty());
    EXPECT_TRUE(app.runUntilScene("SelectScene", 5));
    // The question set the scale to 0; left so, the next scene would stand still.
    EXPECT_EQ(app.stage.clock.timeScale, 1);
}

} // namespace
} // namespace kitchen::test

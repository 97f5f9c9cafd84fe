/*
 * Turns the pages of the ice cream selection by swipes and arrows and checks where it settles and
 * what choosing a panel does. The fixture opens the scene and lets it come to rest, so tests start
 * on page 0. Choosing a panel is checked in two places: the shared game record, which must be
 * cleared of the previous recipe, and the scene that loads next.
 */
#include "games/icecream/select_ice_cream/carousel.h"

#include <gmock/gmock.h>

#include "shell/state/icecream_data.h"
#include "tests/support/finger.h"

namespace kitchen::test {
namespace {

using testing::Each;
using testing::ElementsAre;

struct CarouselTest : testing::Test {
    CarouselTest() {
        app.open("SelectIceCream");
        app.run(2);
    }

    int page() { return app.controller<Icecream::Carousel>().ActiveItemNo; }
    float activePanelX() { return app.controller<Icecream::Carousel>().ItemPanels[size_t(page())]->worldPosition().x; }
    void turnPages(int count) {
        for (; count > 0; --count) {
            finger.tap("Next");
            app.run(1);
        }
    }
    /// Pulls the panels that far, after the drag has begun, and lets them settle.
    void pull(float by, float seconds) {
        const float side = std::copysign(1.0f, by);
        // Starts on the side the pull leads away from, to leave room: for -5 the finger goes down
        // at 2.6, begins the drag at 2.3 and ends at -2.7.
        finger.press({-2.6f * side, 0});
        finger.moveTo({-2.3f * side, 0}, frameSeconds);
        finger.moveTo(finger.position() + Vec2{by, 0}, seconds);
        finger.lift();
        app.run(2);
    }

    TestApp app;
    Finger finger{app};
};

TEST_F(CarouselTest, ASwipeTurnsAtMostOnePageAndAlwaysSettles) {
    // The slow pulls are too slow to coast.
    const struct {
        float by, seconds;
        int page;
    } pulls[]{
        {4, 0.3f, 0},     {-1.9f, 8, 0}, {-2.1f, 8, 1}, {0.9f, 4, 1},  {1.1f, 4, 0},
        {-1.2f, 0.1f, 1}, {-5, 0.3f, 2}, {-5, 0.3f, 3}, {-5, 0.3f, 4}, {-5, 0.3f, 4},
    };
    for (const auto& [by, seconds, expected] : pulls) {
        SCOPED_TRACE(by);
        pull(by, seconds);
        EXPECT_EQ(page(), expected);
        EXPECT_NEAR(activePanelX(), 0, 0.01f);
    }
    EXPECT_EQ(app.stage.sceneName(), "SelectIceCream");
}

TEST_F(CarouselTest, ArrowsRestAfterAStepAndStopAtTheEnds) {
    finger.tap("Prev");
    EXPECT_EQ(app.timesPlayed(Sound::ButtonClick2), 0);
    finger.tap("Next");
    // The second tap comes before the step has finished and must not count.
    finger.tap(app.stage.get("Next").worldPosition());
    EXPECT_EQ(page(), 1);
    app.run(0.5f);
    turnPages(5);
    EXPECT_EQ(page(), 4);
    // One click from the first step and three from page 1 to 4; the two further taps at the end
    // stay silent.
    EXPECT_EQ(app.timesPlayed(Sound::ButtonClick2), 4);
}

TEST_F(CarouselTest, EachPanelStartsItsRecipeAfresh) {
    EXPECT_THAT(app.host.calls, ElementsAre("InitNativeBanner true"));
    const std::pair<int, const char*> recipes[]{
        {3, "CutFruit"}, {4, "CutFruit"}, {5, "CupDecoration"}, {0, "MakePopsicle"}, {2, "MakeAndFreezePopsicle"}};
    auto& record = app.stage.shared<Icecream::GameData>();
    for (int index = 0; const auto& [number, scene] : recipes) {
        SCOPED_TRACE(scene);
        // Leftovers of an earlier recipe, which choosing a panel must wipe.
        record.SlicedFruit = record.iceCreamBallIndex = {1, 2, 3};
        record.iceCramBallsServed = record.selectedStickNo = 2;
        record.FinishedCupSprite = solid;
        // Each round reloads the scene at page 0, so the index is also the number of turns needed.
        turnPages(index++);
        finger.tap(Vec2{});
        app.run(0.5f);
        EXPECT_EQ(record.gameNo, number);
        EXPECT_THAT(record.SlicedFruit, Each(-1));
        EXPECT_THAT(record.iceCreamBallIndex, Each(-1));
        EXPECT_EQ(record.iceCramBallsServed, 0);
        EXPECT_EQ(record.selectedStickNo, -1);
        EXPECT_FALSE(record.FinishedCupSprite);
        ASSERT_TRUE(app.runUntilScene(scene, 4));
        app.run(3);
        app.stage.loadScene("SelectIceCream");
        app.run(2);
    }
}

} // namespace
} // namespace kitchen::test

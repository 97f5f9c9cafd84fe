/*
 * Plays the flavour station, where swiping picks one of ten containers and holding its handle
 * pours slush into the cup. Station wraps the app, finger and shared record, and its helpers wait
 * for the slider to come to rest before a test goes on. The tests follow the poured amount through
 * three places: the cup's fill, the container levels stored as text under "Data2", and the record
 * that other scenes read. Seven pouring steps cost a container one level, which explains most of
 * the expected numbers.
 */
#include <gmock/gmock.h>

#include "games/slushy/flavors/select_flavor_scene.h"
#include "tests/support/finger.h"
#include "tests/support/temp_folder.h"

namespace kitchen::test {
namespace {

using namespace Frostwick;
using testing::ElementsAre;
using testing::IsEmpty;

struct Station {
    /// With no `levels`, the store keeps what it has.
    explicit Station(const char* levels, AppDef def = {}) : app(std::move(def)) {
        if (levels) app.store.set("Data2", std::string(levels));
    }

    void open() {
        app.open("SelectFlavor1");
        settle();
    }
    void settle() {
        // Runs a little before polling, so that a swipe just made has begun to act. A failed
        // ASSERT in these helpers returns from the helper only; the test itself goes on.
        app.run(0.2f);
        ASSERT_TRUE(app.runUntil([&] { return slider().activeHandle && app.takesTouches(); }));
    }
    void swipe(float distance, float seconds) {
        finger.press({-distance / 2, 2});
        finger.moveTo({distance / 2, 2}, seconds);
        finger.lift();
        settle();
    }
    void pressHandle() { ASSERT_TRUE(finger.press(slider().activeHandle->node())); }
    // `steps` is the cup's total, not an addition: after pourUntil(70), pourUntil(224) pours 154
    // more. Pouring that stops by itself, as when the container runs dry, ends the wait as well.
    void pourUntil(int steps) {
        pressHandle();
        app.runUntil([&] { return cup().fillQuantity == steps || !cup().bAddSlushy; });
        finger.lift();
    }

    SlushyFlavorsSlider& slider() { return *app.controller<SelectFlavorScene>().SlushSlider; }
    FillCup& cup() { return app.controller<FillCup>(); }

    TestApp app;
    Finger finger{app};
    // Taken from `app`, so it must stay declared below it.
    GameData& record = app.stage.shared<GameData>();
};

constexpr const char* allFull = "99;99;99;99;99;99;99;99;99;99;";

TEST(FlavorStation, OpensOnTheSecondContainerAndSettlesWithinTheRow) {
    Station station(allFull);
    station.open();
    EXPECT_EQ(station.slider().selectedFlavor, 2);
    for (const auto& [distance, end] : {std::pair{-5.0f, 10}, {5.0f, 1}}) {
        // Three flings are more than the row needs, so the slider has to stop at its first or last
        // container.
        for (int fling = 0; fling < 3; ++fling) station.swipe(distance, 0.1f);
        EXPECT_EQ(station.slider().selectedFlavor, end);
        EXPECT_NEAR(station.slider().activeHandle->node().worldPosition().x, 0, 0.25f);
    }
}

TEST(FlavorStation, AWobbleKeepsPouringAndASlideLetsGoOfTheHandle) {
    Station station(allFull);
    station.open();
    station.pressHandle();
    station.finger.moveTo(station.finger.position() + Vec2{0.15f, 0});
    EXPECT_TRUE(station.cup().bAddSlushy);

    station.finger.moveTo(station.finger.position() + Vec2{2, 0});
    EXPECT_FALSE(station.cup().bAddSlushy);
    EXPECT_FALSE(station.app.services().of(Game::Frostwick).sounds->isPlaying(Sound::FillCup));
}

TEST(FlavorStation, TwoFlavoursMakeLayersThatBlendAndTheLevelsSurviveARestart) {
    // Outlives both stations. The first is destroyed at the end of the block, before the second
    // reads the same folder.
    const TempFolder folder;
    {
        Station station(allFull, {.dataDir = folder.path});
        station.open();
        station.pourUntil(70);
        station.swipe(-2.4f, 3);
        ASSERT_EQ(station.slider().selectedFlavor, 3);
        station.pourUntil(224);
        // A copy, because the cup belongs to the scene that is about to be left.
        const std::vector<Color> colors = station.cup().FlavorColors;
        ASSERT_TRUE(station.app.runUntilScene("SlushDecoration1"));
        EXPECT_EQ(station.record.SlushFillQuantity, 224);

        // Green tells banana from orange. The grain only ever lightens, so a row's darkest pixel is its tint.
        const auto greenAtStep = [&](int step) {
            // The picture has two pixel rows to a step, so step 70 is row 140. The second flavour
            // blends in over 64 steps: none of it at 70, half at 102, all of it at 134.
            const Texture& slush = *station.record.SlushImage;
            float least = 1;
            for (int x = 0; x < slush.width(); ++x) least = std::min(least, slush.pixel(x, 2 * step).g);
            return least;
        };
        EXPECT_NEAR(greenAtStep(70), colors[1].g, 0.01f);
        EXPECT_NEAR(greenAtStep(70 + 32), (colors[1].g + colors[2].g) / 2, 0.01f);
        EXPECT_NEAR(greenAtStep(70 + 64), colors[2].g, 0.01f);
    }
    Station again(nullptr, {.dataDir = folder.path});
    again.open();
    // The first pour took 70 / 7 = 10 levels from container 2, and the second (224 - 70) / 7 = 22
    // from container 3.
    EXPECT_THAT(again.record.FlavorsContainersList, ElementsAre(99, 89, 77, 99, 99, 99, 99, 99, 99, 99));
    EXPECT_EQ(again.slider().container(3).Slushy->node().position.y, 3 * 77 - 300);
}

TEST(FlavorStation, AContainerThatRunsDryIsRefilledAndTheCupKeepsItsSlush) {
    Station station("0;3;0;0;0;0;0;0;0;0;");
    station.open();
    station.pourUntil(224);
    // Three levels at seven steps each give 21, well short of the 224 asked for.
    EXPECT_EQ(station.cup().fillQuantity, 21);
    EXPECT_EQ(station.slider().container(2).Top->sprite(), station.slider().LockContainerGraphis[0]);

    station.app.run(0.5f);
    // Pressing the handle of the dry container pours nothing and leads to making new ice.
    station.pourUntil(224);
    ASSERT_TRUE(station.app.runUntilScene("MakeIce1"));
    EXPECT_EQ(station.record.selectedFlavor, 2);
    EXPECT_EQ(station.app.store.text("Data2"), "0;0;0;0;0;0;0;0;0;0;");

    // Stands in for a finished round of mixing. Opening the station uses the flag up, so the next
    // opening counts as an ordinary one.
    station.record.bFillFlavor = true;
    station.open();
    EXPECT_EQ(station.app.store.text("Data2"), "0;99;0;0;0;0;0;0;0;0;");
    EXPECT_FALSE(station.record.bFillFlavor);
    EXPECT_EQ(station.cup().fillQuantity, 21);
    EXPECT_EQ(station.cup().SlushyImage->sprite().texture(), station.record.SlushImage);

    // Any other arrival starts afresh.
    station.open();
    EXPECT_EQ(station.cup().fillQuantity, 0);
    EXPECT_THAT(station.app.errors, IsEmpty());
}

TEST(FlavorStation, ARefillWithNoKeptPictureStartsAnEmptyCupAndHomeStoresWhatWasPoured) {
    Station station(nullptr);
    station.record.bFillFlavor = true;
    station.record.selectedFlavor = 10;
    // An amount without its picture must not be carried over, so the cup starts from zero.
    station.record.SlushFillQuantity = 100;
    station.open();
    EXPECT_EQ(station.cup().fillQuantity, 0);

    station.pourUntil(14);
    station.finger.tap("ButtonHome");
    station.app.run(1);
    station.finger.tap("ButtonYes");
    // The refill brought container 10 to 99, and 14 steps took two levels.
    EXPECT_EQ(station.app.store.text("Data2"), "0;0;0;0;0;0;0;0;0;97;");
    EXPECT_THAT(station.app.errors, IsEmpty());
}

} // namespace
} // namespace kitchen::test

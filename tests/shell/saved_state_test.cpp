/*
 * Checks what the app keeps in its store and how it copes with odd values there. Some tests write
 * raw text under a key and look at what the app makes of it; others go through the screens and
 * look at the store or at later scenes. Restart is tested with two apps that share one folder.
 */
#include <gmock/gmock.h>

#include "framework/menus/rate.h"
#include "framework/rewards/daily_rewards.h"
#include "shell/state/shop.h"
#include "tests/support/finger.h"
#include "tests/support/temp_folder.h"

namespace kitchen::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

// The cases play on 4 July 2031. An exit on the day before offers the next day's reward, whether
// it was one second or a whole day before midnight. A longer gap, unreadable text or a stored day
// outside the range starts again at 1, and so does a stored 6. An exit today or later offers
// nothing.
TEST(DailyReward, CountsDaysInARowAndSurvivesOddStoredValues) {
    const struct {
        const char* lastExit;
        int storedDay, offeredDay;
    } cases[]{
        {"2031-07-03T23:59:59", 3, 4},  {"2031-07-03T00:00:00", 6, 1}, {"2031-06-29T10:00:00", 5, 1},
        {"2031-07-04T00:00:01", 2, 0},  {"2031-07-05T09:00:00", 2, 0}, {"2031-07-03T10:00:00", 7, 1},
        {"2031-07-03T10:00:00", -4, 1}, {"03/07/2031 10:00", 3, 1},    {"2031-06-33T10:00:00", 3, 1},
    };
    for (const auto& [lastExit, storedDay, offeredDay] : cases) {
        SCOPED_TRACE(fmt::format("{} on day {}", lastExit, storedDay));
        TestApp app;
        app.store.set("VremeIzlaska", lastExit);
        app.store.set("LevelReward", storedDay);
        app.open("HomeScene");
        app.run(2);
        ASSERT_EQ(app.services().menus->activeMenu, offeredDay > 0 ? "DailyReward" : "");
        if (offeredDay == 0) {
            // Index 9 is the last digit of the day. An exit dated tomorrow, the 5th, resets the
            // count to 0, while one dated today leaves it alone.
            EXPECT_EQ(app.store.integer("LevelReward"), lastExit[9] == '5' ? 0 : storedDay);
            continue;
        }
        Finger finger(app);
        // The back key comes first to show that the reward can still be collected after it.
        finger.pressBackKey();
        finger.tap("ButtonCollect");
        app.run(2);
        EXPECT_EQ(app.store.integer("LevelReward"), offeredDay);
        EXPECT_EQ(app.stage.get("DailyReward").get<DailyRewards>().moneyText->text, std::to_string(10 * offeredDay));
        // The button can be reached again only once the pop-up no longer covers it.
        EXPECT_TRUE(finger.pointOn(app.stage.find("ButtonPlay")));
    }
}

TEST(Restart, KeepsTheCountersTheSwitchesAndTheRewardDay) {
    const TempFolder folder;
    for (int day = 1; day <= 2; ++day) {
        const std::string launchTime = fmt::format("2031-07-0{}T10:00:00", day);
        TestApp app({.dataDir = folder.path, .launchTime = launchTime});
        app.launch();
        ASSERT_TRUE(app.runUntilScene("HomeScene1"));
        app.run(2);
        Finger finger(app);
        finger.tap("ButtonCollect");
        app.run(2);

        EXPECT_EQ(app.store.integer("appStartedNumber"), day);
        EXPECT_EQ(app.store.integer("LevelReward"), day);
        // Both dates keep the first launch's day on the second launch too, unlike the counters
        // above.
        EXPECT_THAT(*app.store.text("DayAction"), StartsWith("2031-07-01"));
        EXPECT_THAT(*app.store.text("LastTime"), StartsWith("2031-07-01"));
        // The second launch withdraws the first one's notification by the same number.
        EXPECT_EQ(app.host.calls[0],
                  day == 1 ? "SendNotification 172800 Come back and decorate your frozen dessert! 11223380"
                           : "CancelNotification 11223380");
        EXPECT_EQ(app.soundsPlayed.empty(), day == 2);
        EXPECT_EQ(app.stage.find("SoundOff") != nullptr, day == 2);
        // Turned off on day 1 after the checks, so that day 2 must start silent and show SoundOff.
        finger.tap("ButtonSound");
        app.stage.shutDown();
    }
}

// Bad or negative numbers become 0 and large ones 99. Empty entries are skipped, so "5;;7" fills
// two places and the rest keep their defaults. Entries beyond the tenth are dropped.
TEST(StoredLists, ContainerLevelsAreReadSafely) {
    const std::pair<const char*, std::array<int, 10>> cases[]{
        {"0;-1;0;-1;0;-1;0;-1;0;-1;", {}},
        {"5;;7", {5, 7, 0, 0, 50, 99, 99, 99, 0, 0}},
        {"x;1.5;-7;100;99999999999999999999;4 ;1;2;3;4;5;6", {0, 0, 0, 99, 99, 0, 1, 2, 3, 4}},
    };
    for (const auto& [text, levels] : cases) {
        Store store;
        store.set("Data2", text);
        Frostwick::GameData record;
        record.Init(store);
        EXPECT_EQ(record.FlavorsContainersList, levels) << text;
    }
}

TEST(StoredLists, EveryShopLoadsItsRecordAndOneSurvives) {
    TestApp app;
    app.open("HomeScene1");
    auto& record = app.stage.shared<Frostwick::GameData>();
    EXPECT_THAT(record.unlockedStickers, Each(1));

    // The reference stays bound to the shared record, so this wipes it in place, and the checks
    // below see what the second opening leaves in it.
    record = {};
    app.store.set("Data5", "0,0,");
    app.open("HomeScene1");
    EXPECT_THAT(record.FlavorsContainersList, Each(0));
    record.SetCupStickersList(app.store);
    EXPECT_EQ(app.store.text("Data5"), "1,1,1,0,1,0,1,0,1,0,1,0,1,0,1,0,");
    // Searches the whole tree, not just the scene, since the hub has been opened twice.
    EXPECT_EQ(app.stage.root().findAllBelow<Frostwick::Shop>().size(), 1u);
}

TEST(HomeScreens, RatingCountsOnceAndHidesTheChipsGamesButton) {
    TestApp app;
    app.open("HomeSceneChips");
    EXPECT_TRUE(app.stage.find("ButtonRate"));

    app.open("HomeSceneCandy");
    app.run(1.2f);
    Finger finger(app);
    finger.tap("ButtonRate");
    app.run(0.6f);
    const auto& rate = app.stage.get("PopUpRate").get<Whirlby::Rate>();
    finger.tap("StarBG3");
    finger.tap("StarBG5");
    // Stars count from 0 here: the third is lit and the fourth is not, so the later tap on the
    // fifth changed nothing.
    EXPECT_TRUE(rate.stars[2]->enabled() && !rate.stars[3]->enabled());
    app.run(1.2f);
    EXPECT_FALSE(app.stage.find("PopUpRate"));
    EXPECT_THAT(app.host.calls, ElementsAre("page "));

    app.open("HomeSceneChips");
    // The rating was given in the candy game's home screen, yet it hides the button here as well.
    EXPECT_FALSE(app.stage.find("ButtonRate"));
    EXPECT_THAT(app.errors, testing::IsEmpty());
}

} // namespace
} // namespace kitchen::test

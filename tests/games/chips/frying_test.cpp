/*
 * Drives the frying scene through simulated touches and app time, and checks the verdict, the
 * pop-ups, the chip trays and the adverts. The fixture owns one app and one finger; switchOn opens
 * the scene and starts the machine, and fryTo then waits until a given share of the frying time
 * has passed. Tests act by tapping named buttons or by calling the controller directly, then let
 * time run and read the scene's fields, the host's advert calls and the pause flag.
 */
#include <gmock/gmock.h>

#include "games/chips/fry/fry_chips.h"
#include "tests/support/finger.h"

namespace kitchen::test {
namespace {

using Crunchley::FryChips;
using testing::ElementsAre;
using testing::IsEmpty;

class Frying : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(app.errors, IsEmpty()); }

    FryChips& scene() { return app.controller<FryChips>(); }
    bool paused() { return app.services().of(Game::Crunchley).pause.bPauseGame; }

    /// Waits until the thing can be reached and used.
    void tap(std::string_view path) {
        // The tap is part of the polled condition, so it is tried again until it lands, and the
        // short circuit sends no touch while the app refuses them.
        ASSERT_TRUE(app.runUntil([&] { return app.takesTouches() && finger.tap(path); }, 10)) << path;
    }
    void switchOn() {
        app.open("FryChips");
        tap("Plug");
        app.run(0.7f);
        tap("ButtonFryer");
    }
    void fryTo(float progress) {
        switchOn();
        ASSERT_TRUE(app.runUntil([&] { return scene().normalisedFryingTime >= progress; }));
    }

    TestApp app{{.appId = "a.oppo"}};
    Finger finger{app};
};

TEST_F(Frying, TheVerdictGoesByWhenTheFryerWasSwitchedOff) {
    const struct {
        float progress;
        bool done;
        const char* message;
    } cases[]{{std::nextafter(0.3f, 0.0f), false, "tooPale"},
              {0.3f, true, "yummy|perfect"},
              {0.74f, true, "yummy|perfect"},
              {0.75f, false, "tooDark"}};

    for (const auto& [progress, done, message] : cases) {
        SCOPED_TRACE(progress);
        fryTo(0.01f);
        // Progress is written straight into the scene and the button's handler called before
        // another frame runs, so the edge values are judged exactly as given.
        scene().normalisedFryingTime = progress;
        scene().ButtonFryerClicked();
        app.run(5);
        EXPECT_EQ(scene().chips[0].drag->canBePickedUp(), done);
        EXPECT_EQ(app.stage.find("ButtonReplay") != nullptr, !done);
        EXPECT_FALSE(app.stage.find("ButtonNext"));
        EXPECT_THAT(std::string(scene().imageEndMessage->sprite().art().name), testing::ContainsRegex(message));
    }
}

TEST_F(Frying, LeftAloneItBurnsTheChipsAndReplayShowsNoAdvert) {
    fryTo(0.5f);
    EXPECT_TRUE(app.stage.find("On/Halo"));
    app.run(3);
    EXPECT_FALSE(app.stage.find("On/Halo"));
    tap("ButtonReplay");
    EXPECT_FALSE(app.services().of(Game::Crunchley).sounds->isPlaying(Sound::FryingSound2));
    app.run(3);
    EXPECT_EQ(scene().normalisedFryingTime, 0);
    // One banner call belongs to the first opening and one to the reload by replay; an
    // interstitial would add an entry.
    EXPECT_THAT(app.host.calls, ElementsAre("InitNativeBanner true", "InitNativeBanner true"));
}

TEST_F(Frying, ATrayPlaceTakesOneChipAndAStrayOneFliesHome) {
    // 0.4 lies between 0.3 and 0.75, so the chips are done and can be carried.
    fryTo(0.4f);
    tap("ButtonFryer");
    app.run(3);
    Node &first = scene().chips[0].raw->node(), &second = scene().chips[3].raw->node();
    const Vec2 place = scene().ChipsEndPos[0]->worldPosition(), home = second.worldPosition();
    finger.drag(first, first, place);
    finger.drag(second, second, place);
    app.run(1);
    EXPECT_EQ(first.parent(), scene().ChipsEndPos[0].get());
    EXPECT_LT(distance(second.worldPosition(), home), 0.001f);
    EXPECT_TRUE(scene().chips[3].drag->canBePickedUp());
}

TEST_F(Frying, HoweverAPopUpClosesTheFryingGoesOnASecondLater) {
    fryTo(0.01f);
    tap("ButtonSettings");
    const std::pair<const char*, Action> roads[]{
        {"ButtonHome", [&] { tap("ButtonNo"); }},
        {"ButtonMoreGames", [&] { tap("ButtonClose"); }},
        {"ButtonMoreGames", [&] { finger.pressBackKey(); }},
    };
    for (const auto& [opener, close] : roads) {
        tap(opener);
        // Progress must hold for the 3 seconds behind the pop-up and 0.9 after closing, then move
        // by 1.1.
        const float progress = scene().normalisedFryingTime;
        app.run(3);
        close();
        app.run(0.9f);
        EXPECT_EQ(scene().normalisedFryingTime, progress);
        app.run(0.2f);
        EXPECT_GT(scene().normalisedFryingTime, progress);
    }
}

TEST_F(Frying, APopUpOpenedAgainAtOnceStillHoldsThePause) {
    fryTo(0.01f);
    // The last tap reopens the pop-up while the resume from ButtonNo is still pending; that resume
    // must not lift the new pause.
    for (const char* path : {"ButtonSettings", "ButtonHome", "ButtonNo", "ButtonHome"}) tap(path);
    app.run(3);
    EXPECT_TRUE(paused());
}

TEST_F(Frying, TheOilHeatsOnBehindAPopUp) {
    // Stopping at switchOn leaves the oil still heating when the pop-up opens.
    switchOn();
    for (const char* path : {"ButtonSettings", "ButtonHome"}) tap(path);
    EXPECT_TRUE(app.runUntil([&] { return scene().isFrying(); }, 9));
}

TEST_F(Frying, TheBackKeyAnswersYesAndLeavesNoPauseBehind) {
    fryTo(0.01f);
    for (const char* path : {"ButtonSettings", "ButtonHome"}) tap(path);
    app.run(1);
    finger.pressBackKey();
    EXPECT_EQ(app.host.calls.back(), "ShowInt 1");
    EXPECT_TRUE(app.runUntilScene("SelectScene", 4));
    EXPECT_FALSE(paused());
}

TEST_F(Frying, ThePausePopUpHoldsTheBubblesUntilItIsClosed) {
    fryTo(0.01f);
    scene().FLPauseGame();
    EXPECT_TRUE(scene().psFrying3->isPaused());
    tap("ButtonContinue");
    app.run(1.1f);
    EXPECT_TRUE(scene().psFrying3->isPlaying());
    EXPECT_TRUE(scene().animProgress->enabled());
}

} // namespace
} // namespace kitchen::test

/*
 * Tests the hub and the banners through the calls that reach the fake host and the scenes that
 * open. The application identifier given to TestApp selects the store channel, and with it the
 * banner, the buttons and the login calls. Most hub tests start with openHub, so that no reward
 * pop-up lies over the buttons.
 */
#include <gmock/gmock.h>

#include "shell/hub/home_scene.h"
#include "tests/support/finger.h"

namespace kitchen::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Opens the hub on a day whose reward is already collected, and waits until it takes touches.
void openHub(TestApp& app) {
    app.store.set("VremeIzlaska", app.stage.now().text());
    app.open("HomeScene1");
    app.run(2);
}

// Identifiers with several markers pin down their precedence: oppo beats mi and vivo, while mi and
// jinli each beat vivo. With no marker the channel is huawei.
TEST(Hub, ReadsTheChannelFromTheIdentifier) {
    const struct {
        const char *appId, *channel, *banner;
        bool privacy, moreGames;
        float holderY;
    } cases[]{
        {"a.oppo.mi.vivo", "oppo", "InitNativeBanner true", true, true, 166},
        {"a.vivo.mi", "xiaomi", "AddBannerAds 1", false, false, 166},
        {"a.vivo.jinli", "jinli", "InitNativeBanner true", true, false, 96},
        {"a.vivo", "vivo", "AddBannerAds 1", true, false, 96},
        {"a.other", "huawei", "InitNativeBanner true", true, false, 96},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.appId);
        TestApp app({.appId = expected.appId});
        openHub(app);
        EXPECT_EQ(app.stage.shared<Frostwick::StoreChannel>().ChannelString, expected.channel);
        // ElementsAre also rules out a second banner call.
        EXPECT_THAT(app.host.calls, ElementsAre(expected.banner));
        EXPECT_EQ(app.stage.find("ButtonPrivacy") != nullptr, expected.privacy);
        EXPECT_EQ(app.stage.find("ButtonMoreGames") != nullptr, expected.moreGames);
        EXPECT_EQ(app.stage.get("ButtonHolder3").position.y, expected.holderY);
    }
}

TEST(Banners, OfTheChooserAndTheEatenCottonFollowTheChannelAndHomeScreensHaveNone) {
    constexpr const char *native = "InitNativeBanner true", *ordinary = "AddBannerAds 1";
    for (const auto& [appId, chooser, cotton] : {std::array{"a.oppo", native, native},
                                                 {"a.mi", ordinary, ordinary},
                                                 {"a.jinli", ordinary, native},
                                                 {"a.vivo", ordinary, ordinary},
                                                 {"a.other", ordinary, native}}) {
        TestApp app({.appId = appId});
        // Five scenes are opened but two calls are expected: the first from SelectScene, the last
        // from Gameplay2Candy. A banner on any of the home screens between them would break the
        // match.
        for (const char* scene : {"SelectScene", "HomeScene", "HomeSceneChips", "HomeSceneCandy", "Gameplay2Candy"}) {
            app.open(scene);
            app.run(2);
        }
        EXPECT_THAT(app.host.calls, ElementsAre(chooser, cotton)) << appId;
    }
}

TEST(Hub, PlayWaitsForTheStoreAccount) {
    for (const auto& [appId, ask, logIn] :
         {std::array{"a.vivo", "GetLoginFlag", "loginVivoAccount"}, {"a.oppo", "GetIsDoLogin", "DoLogin"}}) {
        TestApp app({.appId = appId});
        openHub(app);
        app.host.loggedIn = false;
        // Opening the hub has already asked for a banner; clearing leaves just the calls that the
        // tap causes.
        app.host.calls.clear();
        Finger(app).tap("ButtonPlay");
        app.run(4);
        // The account is asked about first, then the login starts, and the hub stays open because
        // nobody has logged in.
        EXPECT_THAT(app.host.calls, ElementsAre(ask, logIn));
        EXPECT_EQ(app.stage.sceneName(), "HomeScene1");
    }
}

TEST(Hub, AFailingHostEndsTheTapAndPlayGoesOn) {
    TestApp app;
    openHub(app);
    app.host.failing = "GetIsDoLogin";
    Finger(app).tap("ButtonPlay");
    // The failed call logs one error and opens nothing. The second tap then shows that the failure
    // did not leave the button blocked.
    EXPECT_FALSE(app.runUntilScene("SelectScene", 4));
    EXPECT_EQ(app.errors.size(), 1u);

    app.host.failing.clear();
    Finger(app).tap("ButtonPlay");
    EXPECT_TRUE(app.runUntilScene("SelectScene", 4));
}

TEST(Hub, TheFirstTapWinsAndTheBackKeyOnlyAsksToExit) {
    TestApp app;
    openHub(app);
    Finger finger(app);
    finger.pressBackKey();
    EXPECT_EQ(app.host.calls.back(), "DoExit 1");

    // The taps come with no wait between them. Play would lead to SelectScene, so arriving in
    // HomeScene proves that the first tap held.
    finger.tap("ButtonBack");
    finger.tap("ButtonPlay");
    EXPECT_TRUE(app.runUntilScene("HomeScene", 4));
    EXPECT_THAT(app.errors, IsEmpty());
}

} // namespace
} // namespace kitchen::test

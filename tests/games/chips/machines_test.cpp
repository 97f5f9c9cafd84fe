/*
 * Plays the later chips scenes with simulated touches: the two machines that take one button per
 * turn, and the shelves that take the bags. It also checks which advert calls the host receives
 * for a given app id. A turn is followed through the scene's current task, and refusals are read
 * from how often the error sound has played. Each test builds its own app, because the host's call
 * list and the sound counts add up over an app's life.
 */
#include <gmock/gmock.h>

#include "games/chips/machines/machine_scene.h"
#include "games/chips/shelves/shelves_scene.h"
#include "tests/play/runner.h"

namespace kitchen::test {
namespace {

using namespace Crunchley;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Machines, EachTurnTakesTheNewTasksButtonAndNoOther) {
    const struct {
        const char* scene;
        int turns, loads;
    } cases[]{{"AddSpices", 4, 4}, {"PackingMachine", 3, 3}};

    for (const auto& [name, turns, loads] : cases) {
        SCOPED_TRACE(name);
        TestApp app({.appId = "a.vivo"});
        Finger finger(app);
        app.open(name);
        app.run(3);
        const auto& scene = app.controller<MachineScene>();
        // A tap counts as refused if the error sound plays within the next second. The modulo
        // wraps the button index, so task + 1 after the last flavour means the first.
        const auto refuses = [&](int flavour) {
            const int before = app.timesPlayed(Sound::ErrorSound);
            finger.tap(scene.buttons[size_t(flavour % MachineScene::flavours)]);
            app.run(1);
            return app.timesPlayed(Sound::ErrorSound) > before;
        };

        for (int turn = 0; turn < turns; ++turn) {
            const int task = scene.currentTask;
            EXPECT_LT(distance(app.services().tutorial->tutStartPos[0]->worldPosition(),
                               scene.buttons.at(size_t(task))->worldPosition()),
                      0.01f);
            // The order matters: the wrong button is refused while the machine waits, the right
            // one starts it, and the same button is then refused because the turn is already under
            // way.
            EXPECT_TRUE(refuses(task + 1));
            EXPECT_FALSE(refuses(task));
            EXPECT_TRUE(refuses(task));
            ASSERT_TRUE(app.runUntil([&] { return scene.currentTask != task; }, 12));
            app.run(0.1f);
            EXPECT_FALSE(scene.bMachineOn);
        }
        // Four turns of four loads give 16 sounds for the spices, three of three give 9 for the
        // packing.
        EXPECT_EQ(app.timesPlayed(Sound::ActionCompleted), turns * loads);
        EXPECT_TRUE(refuses(0));
        EXPECT_TRUE(finger.tap("ButtonNext"));
        EXPECT_THAT(app.host.calls, ElementsAre("AddBannerAds 1", "ShowInt 1"));
        EXPECT_THAT(app.errors, IsEmpty());
    }
}

TEST(Shelves, EveryBagEndsOnItsOwnPictureAndNoAdvertShows) {
    TestApp app({.appId = "a.vivo"});
    app.open("ShelvesScene");
    Goal goal{.game = Game::Crunchley};
    Runner(app, 1).playUntil(goal, [&] { return goal.reachedEnd; });

    const Node& shelves = app.stage.get("Shelves");
    // Children come in pairs, the picture at an even index and its bag's place right after it,
    // hence the step of two.
    for (int i = 0; i < shelves.childCount(); i += 2)
        EXPECT_EQ(shelves.child(i + 1).child("Bag").image().sprite(), shelves.child(i).child("Ghost").image().sprite());
    EXPECT_TRUE(Finger(app).tap("ButtonNext"));
    EXPECT_THAT(app.host.calls, ElementsAre("HideNativeBanner", "DestoryAds 1"));
    EXPECT_TRUE(app.runUntilScene("SelectScene", 3));
}

TEST(Shelves, ABagShelvedBeforeTheHintLeavesNoHandBehind) {
    TestApp app;
    app.open("ShelvesScene");
    const auto& scene = app.controller<ShelvesScene>();
    ASSERT_TRUE(app.runUntil([&] { return scene.ChipsBags[0]->canBePickedUp(); }));
    app.frame();
    Node& bag = scene.ChipsBags[0]->node();
    Finger(app).drag(bag, bag, scene.ChipsBags[0]->TargetPoint[0]->worldPosition(), 0.1f);
    // The wait is meant to time out: a hint within these five seconds would fail the test.
    EXPECT_FALSE(app.runUntil([&] { return app.services().tutorial->isActive(); }, 5));
    EXPECT_EQ(scene.BagsInPlace, 1);
    EXPECT_THAT(app.errors, IsEmpty());
}

TEST(ChipsAdverts, OppoGetsANativeBannerAndNoInterstitialOnNext) {
    for (const char* scene : {"Garden", "PeelPotato", "CutPotato", "FryChips", "AddSpices", "PackingMachine"})
        for (const std::string appId : {"a.oppo", "a.mi", "a.jinli", "a.vivo", "a.other"}) {
            SCOPED_TRACE(appId + " " + scene);
            TestApp app({.appId = appId});
            app.open(scene);
            app.run(3.3f);
            // Calling the handler directly checks the adverts without playing each scene to its
            // end.
            app.controller<ChipsScene>().ButtonNextClicked();
            if (appId == "a.oppo")
                EXPECT_THAT(app.host.calls, ElementsAre("InitNativeBanner true"));
            else
                EXPECT_THAT(app.host.calls, ElementsAre("AddBannerAds 1", "ShowInt 1"));
        }
}

} // namespace
} // namespace kitchen::test

/*
 * Runs the services shared by the four games: scene changes, splash, pause, sound, pop-ups, back
 * key, click blocker, buttons and the tutorial hand. InGame opens a scene for one game, and a test
 * then calls a service and lets time pass up to just before and just after the moment when
 * something is due. What the services did shows in the host's recorded calls, the store, the
 * sounds played and whether the app takes touches. Services are reached by game, so a test can
 * also act on one game from another.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "framework/input/button_controll.h"
#include "framework/sound/sound_settings.h"
#include "framework/transition/fake_loading.h"
#include "framework/transition/splash_scene.h"
#include "framework/widgets/widgets.h"
#include "tests/support/finger.h"

namespace kitchen::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// An app in an otherwise empty scene of one game, "Test", which can leave for a second one, "CutFruit".
struct InGame {
    // The layouts capture `this`, so an InGame must stay where it was made. `game` and `frame` are
    // declared before `app` because opening a scene uses both.
    explicit InGame(Game game, const char* appId = "a.other")
        : game(game), app({.appId = appId, .scenes = {{"Test", layout()}, {"CutFruit", layout()}}}) {
        app.open("Test");
    }
    ~InGame() { EXPECT_THAT(app.errors, IsEmpty()); }

    Layout layout() {
        return [this](Node& root) {
            // Each scene that opens replaces the frame, so references into the old one must not be
            // used after a scene change.
            frame.emplace(beginScene(root, {.game = game}));
            messagePopUp(*frame);
        };
    }
    GameServices& own() { return app.services().of(game); }

    Game game;
    std::optional<SceneFrame> frame;
    TestApp app;
    Finger finger{app};
};

TEST(Transition, FlipsTheCounterAndAsksForEachGamesAdverts) {
    // Host calls expected over two scene changes together, in order.
    const struct {
        Game game;
        const char* appId;
        std::vector<std::string> twoChanges;
    } cases[]{
        {Game::Icecream, "a.other", {"ShowInt 1", "AddBannerAds 1", "AddBannerAds 1"}},
        {Game::Icecream, "a.vivo", {"ShowInt 1", "InitNativeBanner true", "InitNativeBanner true"}},
        {Game::Icecream, "a.oppo", {"InitNativeBanner true", "InitNativeBanner true"}},
        {Game::Frostwick, "a.other", {}},
        {Game::Crunchley, "a.other", {}},
        {Game::Whirlby, "a.oppo", {"ShowInt 1"}},
    };
    for (const auto& [game, appId, twoChanges] : cases) {
        InGame in(game, appId);
        for (const auto& [scene, adCount] : {std::pair("CutFruit", 1), std::pair("Test", 0)}) {
            in.own().transition->HideSceneAndLoadNext(scene);
            // A second request during a change is ignored: the scene that comes is still the first
            // one asked for.
            in.own().transition->HideSceneAndLoadNext("Splash");
            // Together with the next line this puts the change between 1.15 and 1.3 seconds after
            // the request.
            EXPECT_FALSE(in.app.runUntilScene(scene, 1.15f));
            ASSERT_TRUE(in.app.runUntilScene(scene, 0.15f));
            EXPECT_EQ(in.app.store.integer("adCount"), adCount);
            // The new scene stays closed to touches until it calls ShowScene() itself.
            EXPECT_FALSE(in.app.runUntil([&] { return in.app.takesTouches(); }, 2));
            in.own().transition->ShowScene();
            EXPECT_TRUE(in.app.runUntil([&] { return in.app.takesTouches(); }, 1.1f));
        }
        EXPECT_THAT(in.app.host.calls, ElementsAreArray(twoChanges)) << appId;
    }
}

TEST(Transition, AFailingHostDoesNotStrandTheChildBehindTheCurtain) {
    InGame in(Game::Icecream);
    in.app.host.failing = "ShowInt";
    in.own().transition->HideSceneAndLoadNext("CutFruit");
    EXPECT_TRUE(in.app.runUntilScene("CutFruit", 2));
    // Takes the one expected error out, since ~InGame() fails the test on any that is left.
    EXPECT_EQ(std::exchange(in.app.errors, {}).size(), 1u);
}

TEST(Transition, TheChipsGameWaitsOutItsPause) {
    InGame in(Game::Crunchley);
    in.own().pause.PauseGame(PauseSource::UI);
    in.own().transition->HideSceneAndLoadNext("CutFruit");
    // Without the pause the change would be over in 1.3 seconds. After the pause ends it needs no
    // new request.
    EXPECT_FALSE(in.app.runUntilScene("CutFruit", 5));
    in.own().pause.UnpauseGame(PauseSource::UI);
    EXPECT_TRUE(in.app.runUntilScene("CutFruit", 1.3f));
}

TEST(Splash, EachGamesLoaderTakesItsOwnTime) {
    for (const auto& [game, target, time] : {std::tuple(Game::Icecream, "HomeScene", 0.9),
                                             {Game::Frostwick, "HomeScene1", 1.05},
                                             {Game::Whirlby, "HomeScene1", 1.0},
                                             {Game::Crunchley, "SelectScene", 2.5}}) {
        InGame in(game);
        // The loader also counts the starts of the app, from 41 to 42 here.
        in.app.store.set("appStartedNumber", 41);
        in.frame->camera.add<SplashScene>(game).progressBar = in.frame->play.add<Image>();
        const double start = in.app.stage.clock.realTime;
        ASSERT_TRUE(in.app.runUntilScene(target));
        EXPECT_NEAR(in.app.stage.clock.realTime - start, time, 0.05) << target;
        EXPECT_EQ(in.app.store.integer("appStartedNumber"), 42);
    }
}

TEST(Pause, TheCoverHoldsItUntilEightSecondsAfterTheLastReturn) {
    InGame in(Game::Icecream);
    GlobalVariables& pause = in.own().pause;
    std::string events;
    pause.OnPauseGame.add([&] { events += "paused "; });
    pause.OnUIContinueGame.add([&] { events += "ui "; });
    pause.OnFLContinueGame.add([&] { events += "cover "; });

    pause.PauseGame(PauseSource::UI);
    // The second stay outlasts eight seconds only if the first return still counted: 3 + 7.9 =
    // 10.9. Each return therefore has to start the time anew, and ending the UI's pause must not
    // lift the cover.
    for (float stay : {3.0f, 7.9f}) {
        in.app.stage.setBackground(true);
        in.app.stage.setBackground(false);
        pause.UnpauseGame(PauseSource::UI);
        in.app.run(stay);
        EXPECT_TRUE(pause.bPauseGame && in.app.services().cover->isUp());
    }
    // 8.1 seconds after the last return.
    in.app.run(0.2f);
    EXPECT_FALSE(pause.bPauseGame || in.app.services().cover->isUp());
    // Three causes for a pause give one "paused", and the one that ends last, the cover, is the
    // only one to announce that the game goes on.
    EXPECT_EQ(events, "paused cover ");
}

TEST(Sounds, ASwitchInOneGameActsOnAllFourAndOnTheMusic) {
    InGame in(Game::Crunchley);
    for (const char* mark : {"SoundOnOff", "MusicOnOff"}) in.frame->menus.addChild({.name = mark, .art = solid});
    auto& panel = in.frame->menus.add<SoundSettings>();
    SoundManager &hub = *in.app.services().of(Game::Frostwick).sounds,
                 &cotton = *in.app.services().of(Game::Whirlby).sounds;
    const AudioSource& music = hub.source(Sound::gameplayMusic);
    // Still waiting for its 0.1 seconds when sound is switched off, and must then stay silent like
    // the one requested afterwards.
    cotton.Play_Sound(Sound::Bite, 0.1f);

    panel.SoundOnOff();
    panel.MusicOnOff();
    in.app.run(0.5f);
    cotton.Play_Sound(Sound::Bite);
    EXPECT_EQ(in.app.timesPlayed(Sound::Bite), 0);
    EXPECT_FALSE(music.isPlaying());
    // The mark is shown while music is off.
    EXPECT_TRUE(in.app.stage.get("MusicOnOff").image().enabled());
    EXPECT_EQ(in.app.store.integer("MusicOn"), 0);

    // On, off and on again within the fade must leave it playing.
    panel.SoundOnOff();
    for (int flips = 0; flips < 3; ++flips) panel.MusicOnOff();
    in.app.run(0.5f);
    EXPECT_TRUE(music.isPlaying() && !music.muted());
    EXPECT_EQ(music.volume(), 1);
}

TEST(Sounds, NoLoopOutlivesItsSceneWhoeverMakesTheChange) {
    InGame in(Game::Whirlby);
    SoundManager &cotton = *in.own().sounds, &chips = *in.app.services().of(Game::Crunchley).sounds;
    cotton.Play_Sound(Sound::CottonMachine);
    // A loop that is already running is not started again, hence the count of one below.
    cotton.Play_Sound(Sound::CottonMachine);
    // Due only after the scene has changed, at 2 seconds against 1.3 at most, so the change has to
    // cancel it as well as stop what is playing.
    chips.Play_Sound(Sound::FryingSound, 2);
    // The change is made by a third game, which owns neither loop. Its music is the one sound
    // expected to play on.
    in.app.services().of(Game::Frostwick).transition->HideSceneAndLoadNext("CutFruit");
    in.app.run(3);
    EXPECT_EQ(in.app.timesPlayed(Sound::CottonMachine), 1);
    EXPECT_FALSE(cotton.isPlaying(Sound::CottonMachine) || chips.isPlaying(Sound::FryingSound));
    EXPECT_TRUE(in.app.services().of(Game::Frostwick).sounds->isPlaying(Sound::gameplayMusic));
}

TEST(PopUps, EachGameHasItsOwnExtras) {
    const struct {
        Game game;
        const char* appId;
        size_t interstitials;
        bool backKeyCloses;
    } cases[]{{Game::Icecream, "a.other", 0, false},
              {Game::Frostwick, "a.other", 1, false},
              {Game::Frostwick, "a.oppo", 0, false},
              {Game::Crunchley, "a.other", 0, true},
              {Game::Whirlby, "a.other", 0, true}};
    for (const auto& [game, appId, interstitials, backKeyCloses] : cases) {
        InGame in(game, appId);
        MenuManager& menus = in.frame->menuManager;
        menus.ShowPopUpMessage("Title", "Text");
        // Touches are refused while the pop-up is opening and accepted again once it is open.
        EXPECT_FALSE(in.app.takesTouches());
        in.app.run(0.6f);
        EXPECT_TRUE(in.app.takesTouches());
        EXPECT_EQ(in.app.host.calls.size(), interstitials);

        in.finger.pressBackKey();
        in.app.run(0.6f);
        EXPECT_EQ(menus.activeMenu, backKeyCloses ? "" : "PopUpMessage");
        EXPECT_EQ(in.app.stage.find("PopUpMessage") == nullptr, backKeyCloses);
        // The stack ends empty whether or not the key closed the pop-up.
        EXPECT_THAT(in.own().backKey->EscapeButonFunctionStack, IsEmpty());
    }
}

TEST(BackKey, IsLockedForTwoSecondsAfterAnEntryButNotAfterNone) {
    InGame in(Game::Icecream);
    // Pressed on an empty stack, so it must not start the lock, or the first press of the loop
    // would be lost.
    in.finger.pressBackKey();
    auto& stack = in.own().backKey->EscapeButonFunctionStack;
    stack = {"First", "Second*text", "Third"};
    // Presses at 0, 1 and 2 seconds: the first takes "Third" off the end, the second falls into
    // the lock, and the third takes "Second*text".
    for (int presses = 0; presses < 3; ++presses) {
        in.finger.pressBackKey();
        in.app.run(1);
    }
    EXPECT_THAT(stack, ElementsAre("First"));
    in.app.open("CutFruit");
    EXPECT_THAT(stack, IsEmpty());
}

TEST(Blocker, ADelayedChangeSurvivesAnImmediateOneAndIsReplacedByAnother) {
    InGame in(Game::Icecream);
    BlockClicks& blocker = *in.app.services().blocker;
    // The delays have to run on real time, as game time stands still.
    in.app.stage.clock.timeScale = 0;
    blocker.SetBlockAllDelay(0.5f, false);
    blocker.SetBlockAllDelay(1, false);
    blocker.SetBlockAll(true);
    // At 0.9 seconds the first delay would have unblocked already, had the second not replaced it.
    // At 1.1 the second must have acted, although SetBlockAll() came after it.
    in.app.run(0.9f);
    EXPECT_TRUE(blocker.blocking());
    in.app.run(0.2f);
    EXPECT_FALSE(blocker.blocking());
}

TEST(Buttons, SlidingOffAControlledButtonLosesTheClickEvenOnReturning) {
    InGame in(Game::Icecream);
    int clicks = 0;
    Node& node = button(in.frame->menus, {.art = art::ui::buttons::yes, .onClick = [&] { ++clicks; }}).node();
    node.add<ButtonControll>();
    Animator& animator = node.add<Animator>().state("Up").state("Down").state("Lit");
    animator.transition({.to = "Down", .when = "bPointerIn"}).transition({.to = "Lit", .when = "Highlighted"});

    in.finger.press(node);
    EXPECT_EQ(animator.currentState(), "Down");
    // Goes off the button and back without lifting. The press is lost for good, while the button
    // still ends up lit.
    in.finger.moveTo({2, 0});
    in.finger.moveTo({0, 0});
    in.finger.lift();
    EXPECT_EQ(animator.currentState(), "Lit");
    EXPECT_EQ(clicks, 0);
    // The loss ends with that press: a new one clicks as usual.
    in.finger.tap(node);
    EXPECT_EQ(clicks, 1);
}

TEST(Hand, SlidesOnTimeRepeatsAndStops) {
    InGame in(Game::Icecream);
    // Opened before the reference to the hand is taken, as opening a scene replaces the frame.
    in.app.open("CutFruit");
    Tutorial& hand = in.frame->tutorial;
    in.frame->addHint(marker(in.frame->play, {}));
    in.frame->addHint(marker(in.frame->play, {140, 0}), marker(in.frame->play, {140, 280}));
    // Gives the seconds until the condition holds, or -1 if ten pass without it. Each call starts
    // where the last one ended, so the checks below depend on their order.
    const auto timeUntil = [&](const std::function<bool()>& done) {
        const double start = in.app.stage.clock.realTime;
        return in.app.runUntil(done, 10) ? in.app.stage.clock.realTime - start : -1;
    };
    const auto shown = [&] { return hand.isActive(); };

    hand.ShowTutorial(4);
    // There are only two hints, counted from 0, so 4 shows nothing and is no error.
    EXPECT_EQ(timeUntil(shown), -1);
    hand.ShowTutorial(1);
    EXPECT_NEAR(timeUntil(shown), 1.1, 0.04);
    // Hint 1 slides from y = 0 to 280. 279.9 counts as arrived, since the end of the movement may
    // fall between two frames.
    EXPECT_NEAR(timeUntil([&] { return hand.node().position.y > 279.9f; }), 1.2 + 0.77, 0.05);
    EXPECT_NEAR(timeUntil(std::not_fn(shown)), 0.5, 0.05);
    // The hand hides after its slide and comes back by itself, until StopTutorial() ends the
    // round.
    EXPECT_NEAR(timeUntil(shown), 3.5 + 0.1, 0.05);
    hand.StopTutorial();
    EXPECT_EQ(timeUntil(shown), -1);
    EXPECT_EQ(hand.animTutorialHolder->node().alpha, 0);
}

} // namespace
} // namespace kitchen::test

/*
 * Takes the cotton treat from choosing a shape to the last bite and checks hints, colours, growth,
 * decorating, adverts and the picture handed to the eating scene. Making opens the making scene
 * and offers steps that build on one another: choose, then switchOn, then stir, with
 * reachDecorating running all three before pick and press can work the menus. The eating scene
 * takes its picture from shared state, so a test can either make a treat and move on or put a
 * small picture there itself. Layout and scrolling are compared in world units, the finished treat
 * pixel by pixel.
 */
#include <gmock/gmock.h>

#include "baked/art/cotton/floss.h"
#include "engine/render/renderer.h"
#include "games/cotton/eating/gamepaly_eat_cotton.h"
#include "games/cotton/finished_cotton.h"
#include "games/cotton/making/gameplay.h"
#include "tests/support/finger.h"

namespace kitchen::test {
namespace {

using namespace Whirlby;
using Menu = DecorationsMenuScript;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// A run of the making scene that a test takes as far as it needs.
struct Making {
    // The app is declared before the finger because members are initialised in that order and the
    // finger is built from the app.
    TestApp app;
    Finger finger{app};

    explicit Making(AppDef def = {}) : app(std::move(def)) {
        app.open("GameplayCandy");
        app.run(2.5f);
    }
    // Runs at the end of each Making's scope, so a loop that builds one per case checks the errors
    // case by case.
    ~Making() { EXPECT_THAT(app.errors, IsEmpty()); }

    Gameplay& game() { return app.controller<Gameplay>(); }
    CottonStick& stick() { return *game().cottonStick; }
    Menu& menu() { return *game().decorationsMenu; }

    void tapWhenAble(std::string_view path) {
        EXPECT_TRUE(app.runUntil([&] { return app.takesTouches() && finger.tap(path); })) << path;
    }
    /// The heart and the first stick, until the machine can be switched on.
    void choose(int flavor = 1) {
        tapWhenAble("ButtonShape2");
        app.run(4.5f);
        tapWhenAble("ButtonStick1");
        app.run(3);
        tapWhenAble(fmt::format("ButtonFlavor{}", flavor));
        // The machine button is enabled only some time after the flavour is tapped, so the helper
        // waits for the button itself.
        app.runUntil([&] { return game().ButtonMachineOn->enabled(); });
    }
    void switchOn() {
        tapWhenAble("ButtonMachineOn");
        app.runUntil([&] { return stick().live(); });
        app.run(0.5f);
    }
    void stir(int seconds) {
        // A finger already down is kept, so calls in a row continue one drag. Each pass moves for
        // one second between x 0 and x 1, which keeps the finger moving inside the bowl.
        if (!finger.isDown()) finger.press(stick().node());
        for (int i = 0; i < seconds; ++i) finger.moveTo({float(i % 2), -3}, 1);
    }
    void reachDecorating() {
        choose();
        switchOn();
        stir(11);
        finger.lift();
        EXPECT_TRUE(app.runUntil([&] { return game().GamePhase == Gameplay::Phase::DecoratingCotton; }));
        app.run(0.5f);
    }
    void pick(int group, int item) {
        finger.tap(menu().groups.at(group).button);
        // The strip needs this time to change to the group's items; a child index looked up
        // earlier could still mean the previous group.
        app.run(0.6f);
        EXPECT_TRUE(finger.scrollToAndTap(menu().DecorationsButtonsHolder->child(item)));
        app.run(0.8f);
    }
    void press(std::string_view cornerButton) {
        tapWhenAble(cornerButton);
        app.run(1.1f);
    }
};

TEST(CottonMaking, AdvertsAndTheWayHomeFollowTheChannel) {
    const struct {
        const char *appId, *home;
        // The calls are compared in order, up to the moment the back key has been pressed.
        std::vector<std::string> calls;
    } cases[]{
        {"a.oppo", "SelectScene", {"InitNativeBanner true", "ShowInt 1"}},
        {"a.vivo", "HomeScene1", {"AddBannerAds 1", "ShowInt 1"}},
        {"a.mi", "HomeScene1", {"AddBannerAds 1", "DestoryAds 1", "ShowInt 1"}},
        {"a.other", "HomeScene1", {"InitNativeBanner true", "ShowInt 1"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.appId);
        Making making({.appId = expected.appId});
        making.choose();
        making.switchOn();
        making.finger.pressBackKey();
        EXPECT_THAT(making.app.host.calls, ElementsAreArray(expected.calls));
        // Checked before the next scene loads, so the sound must stop with the key press and not
        // with the scene.
        EXPECT_FALSE(making.app.services().of(Game::Whirlby).sounds->isPlaying(Sound::CottonMachine));
        EXPECT_TRUE(making.app.runUntilScene(expected.home, 3));
    }
}

TEST(CottonMaking, HintsComeAtOnceOnlyTheFirstTime) {
    for (const int shown : {0, 1, 2}) {
        SCOPED_TRACE(shown);
        Making making;
        // Stored after the scene has opened, so the value has to be read when a hint is due. At 0
        // both hints come at once, at 1 only the stick's, at 2 neither.
        making.app.store.set("TUTORIAL", shown);
        making.choose();
        const Animator& machine = *making.game().AnimMiniGames[Gameplay::machineScreen];
        EXPECT_EQ(machine.currentState() == "MachineTutorial", shown == 0);
        // Choosing a flavour raises 0 to 1 but must not lower a stored 2.
        EXPECT_EQ(making.app.store.integer("TUTORIAL"), std::max(shown, 1));

        making.switchOn();
        const auto stickHintPlays = [&] { return making.stick().animCottonStick->currentState() == "tutorial"; };
        EXPECT_EQ(stickHintPlays(), shown < 2);
        EXPECT_EQ(making.app.store.integer("TUTORIAL"), 2);

        making.app.run(5);
        // Even when the hint did not come at once, it comes after a spell of idleness; one stir
        // then puts an end to it.
        EXPECT_TRUE(making.app.runUntil(stickHintPlays, 9));
        EXPECT_EQ(machine.currentState(), "Running") << "switching on cancels the machine's delayed hint";
        making.stir(1);
        making.finger.lift();
        EXPECT_FALSE(making.app.runUntil(stickHintPlays, 15));
    }
}

TEST(CottonMaking, AFlavourTintsWhiteCottonUnlessItIsMagic) {
    for (const int flavor : {3, 12}) {
        Making making;
        making.choose(flavor);
        const Gameplay& game = making.game();
        const bool magic = flavor == 12;
        const Color color = magic ? white : game.PSFlavor->startColor;
        // Makes sure the ordinary flavour's colour is not white; otherwise the tint checks below
        // would pass without any tint.
        EXPECT_EQ(color == white, magic);
        EXPECT_EQ(making.stick().CottonShape->sprite(),
                  magic ? art::cotton::floss::heartMagic : art::cotton::floss::heart);
        EXPECT_EQ(making.stick().CottonShape->color, color);
        EXPECT_EQ(game.CottonImages[6]->color, color);
        EXPECT_EQ(game.CottonImages[7]->color, lerp(white, color, 0.5f));
        EXPECT_EQ(game.PSFlavorMagic->node().isWithin(*game.FlavorCream->node().parent()), magic);
    }
}

TEST(CottonStick, GrowsInTheBowlWhileTheFingerMoves) {
    Making making;
    making.choose(4);
    making.switchOn();
    const CottonStick& stick = making.stick();
    const Color firstColor = stick.AddCottonImage->color;
    making.stir(2);
    const float before = stick.percent;
    making.stir(2);
    // Two seconds of stirring add 0.15, or 0.075 a second. The first two seconds are left out of
    // the measurement.
    EXPECT_NEAR(stick.percent - before, 0.15f, 0.005f);
    EXPECT_NE(stick.AddCottonImage->color, firstColor) << "this flavour's colour cycles";

    making.finger.moveTo({-2.7f, 4.5f});
    making.app.run(1.5f);
    // The finger is far up and to the left of the bowl, yet the target stops at this limit instead
    // of following it.
    EXPECT_LT(distance(stick.AddCottonTarget->worldPosition(), Vec2{-1.7f, -2.5f}), 0.01f);
    const float resting = stick.percent;
    making.app.run(1);
    // The finger is still down but no longer moves, so nothing may be added.
    EXPECT_EQ(stick.percent, resting);

    making.stir(9);
    // Once full, the stick goes to its resting place although the finger kept stirring.
    EXPECT_LT(distance(stick.node().worldPosition(), Vec2{0, -2.2f}), 0.001f);
    EXPECT_EQ(making.app.timesPlayed(Sound::CottonDone), 1);
}

TEST(CottonMenus, EachMenuPicksOnlyItsOwnDecorations) {
    Making making;
    making.reachDecorating();
    const DecorationTransform& tool = *making.game().decorationTransform;
    making.pick(Menu::Pearls, 0);
    // The node is kept by reference because ActiveDecoration changes with later picks and taps.
    Node& pearl = tool.ActiveDecoration->node();
    EXPECT_EQ(pearl.siblingIndex(), 1) << "over the cotton, under the bag";
    making.press("ButtonNext");
    making.finger.tap(pearl.worldPosition());
    EXPECT_FALSE(tool.ActiveDecoration);

    // The toy covers the pearl, which can be dragged all the same once its menu is back.
    making.pick(Menu::Toys, 0);
    Node& toy = tool.ActiveDecoration->node();
    const Vec2 start = pearl.worldPosition();
    toy.setWorldPosition(start);
    making.press("ButtonBack");
    making.finger.press(start);
    making.finger.moveTo({0, -4.5f}, 1);
    making.app.run(1);
    EXPECT_LT(distance(toy.worldPosition(), start), 0.001f);
    EXPECT_NEAR(pearl.worldPosition().y, -0.7f, 0.3f) << "the heart's fence holds it";
}

TEST(CottonMenus, AnItemOfTheGroupBeforeCannotBeTakenWhileTheStripChanges) {
    Making making;
    making.reachDecorating();
    making.press("ButtonNext");
    making.pick(Menu::CottonBags, 15);
    // Taken before the group changes: bag 15 has no counterpart among the eight bows, and
    // afterwards its place could not be looked up.
    const Vec2 lastBag = making.menu().DecorationsButtonsHolder->child(15).worldPosition();
    making.finger.tap(making.menu().groups.at(Menu::Bows).button);
    // Both halves of the touch go straight to the input, with no wait after the tap on the group,
    // so they arrive while the strip is still changing.
    for (const auto phase : {Touch::Phase::Began, Touch::Phase::Ended})
        making.app.stage.input.report({0, phase, making.app.stage.screen.fromWorld(lastBag)});
    making.app.run(1);
    EXPECT_FALSE(making.menu().Bow->sprite());
    EXPECT_EQ(making.menu().DecorationsButtonsHolder->childCount(), 8);

    // Eight buttons scroll by 3 / 5 of the strip a second.
    making.finger.press(making.app.stage.get("ButtonMore"));
    making.app.run(1);
    making.finger.lift();
    EXPECT_NEAR(making.menu().scrollRect->horizontalPosition(), 0.6f, 0.05f);
}

TEST(CottonEating, ShowsTheTreatAsItWasLeft) {
    Making making;
    making.reachDecorating();
    const DecorationTransform& tool = *making.game().decorationTransform;
    making.pick(Menu::FruitsCakes, 1);
    // Resizing the fruit makes the comparison cover a decoration's size as well as its place.
    making.finger.press(tool.ButtonScale);
    making.finger.moveTo({1.5f, 1});
    making.finger.lift();
    making.press("ButtonNext");
    for (const int group : {Menu::CottonBags, Menu::Bows, Menu::Toys, Menu::Backgrounds}) making.pick(group, 2);
    const Texture left = making.app.stage.renderer().screenshot();
    making.press("ButtonNext");
    ASSERT_TRUE(making.app.runUntilScene("Gameplay2Candy", 3));
    making.app.run(3);
    const Texture shown = making.app.stage.renderer().screenshot();

    // Between the menus and the corner buttons. Only the cotton's faintest hairs may differ.
    int differing = 0;
    for (int y = 360; y < 1000; ++y)
        for (int x = 0; x < left.width(); ++x) {
            const Color a = left.pixel(x, y), b = shown.pixel(x, y);
            // The comparison binds last, so a pixel adds 1 when its three channel differences sum
            // to more than 0.3, and 0 otherwise.
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f;
        }
    EXPECT_LT(differing, 300);
}

TEST(CottonEating, BitesAtTheEdgesAreClippedAndTheLastCrumbEndsIt) {
    TestApp app;
    // A crumb in each of two corners of the screen.
    const auto picture = std::make_shared<Texture>(720, 1280);
    // The 400 steps fill a block of 20 by 20 pixels at one corner and its mirror image at the
    // opposite one.
    for (int i = 0; i < 400; ++i) {
        picture->setPixel(i % 20, i / 20, white);
        picture->setPixel(719 - i % 20, 1279 - i / 20, white);
    }
    app.stage.shared<FinishedCotton>().cottonStickFinished = picture;
    app.open("Gameplay2Candy");
    app.run(2.5f);
    const auto& eating = app.controller<GamepalyEatCotton>();
    // Bites are worked out on a smaller copy, 711 rows for the picture's 1280.
    EXPECT_EQ(eating.mask->texCopy->height(), 711);

    Finger finger(app);
    const auto bite = [&](Vec2 pixel) {
        finger.tap(app.stage.screen.toWorld(pixel));
        app.run(0.5f);
    };
    bite({0, 0});
    EXPECT_EQ(app.timesPlayed(Sound::Bite), 0) << "it is still wrapped";
    finger.tap("ButtonTapToEat");
    app.run(2);
    // The first bite lies far outside the picture and must do no harm. The second clears one
    // crumb, and with the other still there the end menu stays away.
    for (const Vec2 pixel : {Vec2{-900, 4000}, Vec2{0, 0}}) bite(pixel);
    EXPECT_FALSE(eating.EndMenu->active());
    // This point is one past the last pixel, 719 by 1279, so the bite's area has to be cut off at
    // the edge.
    for (int i = 0; i < 2; ++i) bite({720, 1280});
    EXPECT_TRUE(eating.EndMenu->active());
    EXPECT_THAT(app.host.calls, ElementsAre("InitNativeBanner true", "ShowInt 1"));

    app.run(1);
    finger.tap("ButtonReplay");
    app.run(4);
    // Bites change the mask's copy and not the shared picture, so after replay the crumbs are
    // back. Shrunk by 711/1280 both ways, their 800 pixels would come to about 247.
    EXPECT_GT(app.controller<GamepalyEatCotton>().mask->remaining(), 200) << "the same cotton again";
    EXPECT_THAT(app.errors, IsEmpty());
}

TEST(CottonEating, CanBeLeftWhenNothingWasCaptured) {
    TestApp app({.appId = "a.other"});
    // No picture was put into shared state, so the scene has to unwrap, take a bite and leave
    // without one.
    app.open("Gameplay2Candy");
    app.run(2.5f);
    Finger finger(app);
    finger.tap("ButtonTapToEat");
    app.run(2);
    finger.tap(Vec2{0, 1});
    app.run(1);
    finger.tap("ButtonHome");
    EXPECT_TRUE(app.runUntilScene("HomeScene1", 3));
    EXPECT_THAT(app.errors, IsEmpty());
}

} // namespace
} // namespace kitchen::test

/*
 * Follows ice cream from mixing the base to putting scoops into the cup. The runner plays each
 * scene up to the point of interest, and from there the test moves the tool itself, frame by
 * frame. Recipe, cut fruit and balls already served lie in the shared game data and are set before
 * the scene opens; the served balls are read back from it afterwards.
 */
#include <gmock/gmock.h>

#include "common/fruits/fruits.h"
#include "games/icecream/freeze_ice_cream/freeze_ice_cream.h"
#include "games/icecream/mix_fill/mix_fill.h"
#include "shell/state/icecream_data.h"
#include "tests/play/runner.h"

namespace kitchen::test {
namespace {

using namespace Icecream;
using testing::ElementsAre;
using testing::IsEmpty;

// Indices from 0 into fruitKinds and ballPictures. SlicedFruit counts from 1, so kiwi is stored
// there as 5.
constexpr int kiwi = 4, mango = 9;

struct Scoops : testing::Test {
    TestApp app;
    Finger finger{app};
    GameData& data = app.stage.shared<GameData>();

    void TearDown() override { EXPECT_THAT(app.errors, IsEmpty()); }

    /// Opens the scene with kiwi freshly cut, and lets its player play until `done`.
    void play(std::string_view scene, int recipe, const std::function<bool()>& done) {
        data.gameNo = recipe;
        data.SlicedFruit[0] = kiwi + 1;
        app.open(scene);
        Goal goal{.game = Game::Icecream, .recipe = recipe};
        Runner(app, 1).playUntil(goal, done);
    }

    // The scoop appears before it can be used, hence the extra time. The reference holds only as
    // long as this scene stays open.
    IceCreamScoop& freeze(int recipe) {
        play("FreezeIceCream", recipe, [&] { return app.stage.find("IceCreamScoop"); });
        app.run(1.1f);
        return *app.controller<FreezeIceCream>().iceCreamScoop;
    }

    /// Ends with the finger down, as the ball begins to be put.
    void scoopBall(IceCreamScoop& scoop) {
        finger.carry(scoop.node(), scoop.node(), scoop.TargetPoint1->worldPosition());
        // Small strokes to and fro gather the ball, then the scoop is lifted until the scene takes
        // over. Both loops are bounded, so a scene that never reacts fails the assertion instead
        // of hanging: the lift covers at most 90 x 0.08 = 7.2 units.
        for (int i = 0; i < 60 && !scoop.bIceCreamBall; ++i) nudge({i % 2 ? 0.05f : -0.05f, 0});
        for (int i = 0; i < 90 && !scoop.bPutIceCream; ++i) nudge({0.01f, 0.08f});
        ASSERT_TRUE(scoop.bPutIceCream);
    }
    void nudge(Vec2 by) { finger.moveTo(finger.position() + by, frameSeconds); }
};

TEST_F(Scoops, TheWhiskMustMoveSidewaysAndTheHandMixerNeedNot) {
    play("MixFill", 3, [&] { return app.controller<MixFill>().mixingPhase == 1; });
    EXPECT_THAT(app.host.calls, ElementsAre("InitNativeBanner true"));
    const MixFill& scene = app.controller<MixFill>();
    // Leaves the tool in the bowl with the finger down and returns the mixing time reached so far.
    const auto dip = [&](const char* name) {
        Mixer& tool = app.stage.get(name).get<Mixer>();
        finger.carry(tool.node(), tool.TestPoint, {0, -1.6f});
        app.run(0.3f);
        return scene.mixingTime;
    };

    const float dipped = dip("Whisk");
    app.run(1);
    // Neither resting for a second nor this downward move may add mixing time to the whisk; the
    // sideways second that follows adds 0.5.
    finger.moveTo(finger.position() + Vec2{0, -0.2f});
    EXPECT_EQ(scene.mixingTime, dipped);
    finger.moveTo(finger.position() + Vec2{0.5f, 0}, 1);
    EXPECT_NEAR(scene.mixingTime, dipped + 0.5f, 0.02f);

    dip("HandMixer");
    // The finger rests, and still the hand mixer mixes on until the dough has the kiwi's colour.
    app.run(2);
    EXPECT_NEAR(scene.imgDough->color.b, fruitKinds[kiwi].color.b, 0.01f);
    EXPECT_TRUE(app.runUntil([&] { return app.stage.find("ButtonNext"); }, 8));
    EXPECT_EQ(app.timesPlayed(Sound::ActionCompleted), 1);
    EXPECT_FALSE(app.services().of(Game::Icecream).sounds->isPlaying(Sound::MixerSound2));
}

TEST_F(Scoops, ALaterVisitShowsTheServedBallsAndAddsTheNewFlavour) {
    data.iceCreamBallIndex[0] = mango;
    data.iceCramBallsServed = 1;
    IceCreamScoop& scoop = freeze(5);
    EXPECT_THAT(app.host.calls, ElementsAre("InitNativeBanner true"));
    // Places are filled from IceCreamBall3 down to IceCreamBall1, so the first ball served shows
    // in the third.
    EXPECT_EQ(app.stage.get("IceCreamBall3").image().sprite(), Sprite(ballPictures[mango]));
    EXPECT_FALSE(app.stage.find("IceCreamBall2"));

    // One ball is there already. The second brings the offer of another flavour and the third,
    // which fills the cup, brings Next.
    for (const char* button : {"ButtonMixNewFlawor", "ButtonNext"}) {
        EXPECT_FALSE(app.stage.find(button));
        scoopBall(scoop);
        finger.lift();
        app.run(2);
        EXPECT_TRUE(app.stage.find(button));
    }
    EXPECT_THAT(data.iceCreamBallIndex, ElementsAre(mango, kiwi, kiwi));
    EXPECT_NEAR(app.stage.get("IceCreamBall1").worldRotation(), 0, 3);
}

TEST_F(Scoops, ABallThatIsBeingPutArrivesWhateverIsTouched) {
    IceCreamScoop& scoop = freeze(4);
    scoopBall(scoop);
    // Grabs the scoop again and again and pulls it sideways while the ball is on its way; the ball
    // must still be counted, once.
    for (int i = 0; i < 25; ++i) {
        finger.press(scoop.node());
        nudge({0.3f, 0});
    }
    finger.lift();
    app.run(1);
    ASSERT_EQ(data.iceCramBallsServed, 1);

    // The last ball leaves no room for another flavour.
    scoopBall(scoop);
    EXPECT_TRUE(finger.tap("ButtonMixNewFlawor"));
    app.run(3);
    EXPECT_EQ(app.stage.sceneName(), "FreezeIceCream");
    EXPECT_TRUE(app.stage.find("ButtonNext"));
    // Recipe 4 asks for no banner in this scene, unlike recipe 5 above.
    EXPECT_THAT(app.host.calls, IsEmpty());
}

} // namespace
} // namespace kitchen::test

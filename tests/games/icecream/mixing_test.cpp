#include <gmock/gmock.h>

#include "games/icecream/drag/drag_item.h"
#include "games/icecream/mix_fill/mix_fill.h"
#include "shell/state/icecream_data.h"
#include "tests/play/runner.h"
#include "tests/support/timeline.h"

namespace kitchen::test {
namespace {

using namespace Icecream;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Notes what the bowl is told, beside the scene's controller on the camera.
struct Listener final : Component {
    Timeline* timeline = nullptr;

    Listener() { receive("NextPhase", &Listener::nextPhase); }
    void nextPhase(const std::string& what) { timeline->note(what); }
};

struct MixingBowl : testing::Test {
    TestApp app;
    Timeline line{app};
    GameData& data = app.stage.shared<GameData>();

    void TearDown() override {
        EXPECT_THAT(app.errors, IsEmpty());
        if (HasFailure()) fmt::print("{}", line.str());
    }

    /// Watches which ingredient may be taken, and what the ingredients, the bowl and the fruit dish play.
    void open() {
        data.gameNo = 3;
        data.SlicedFruit[0] = 5; // a kiwi
        app.open("MixFill");
        app.stage.camera().add<Listener>().timeline = &line;
        // An item's snap sets the turn to 0 until the scene hands it on.
        line.watch([&] {
            const int turn = DragItem::OneItemEnabledNo(app.stage);
            return turn == 0 ? "" : fmt::format("turn {}", turn);
        });
        std::vector<std::pair<std::string, Ref<Animator>>> animated{{"bowl", scene().animBowl},
                                                                    {"dish", scene().dishFruit->content.animDish}};
        for (Ref<DragItem> item : app.stage.sceneRoot().findAllBelow<DragItem>())
            animated.emplace_back(item->node().name, item->animator);
        for (const auto& [name, animator] : animated)
            line.watch([name, animator] {
                // Leaving out the ingredients' waiting to be taken.
                const std::string_view state = animator->currentState();
                return state == "Rest" || state == "Beckon" ? "" : fmt::format("{} plays {}", name, state);
            });
    }
    /// The scene's player goes on until `done`.
    void playUntil(const std::function<bool()>& done) {
        Goal goal{.game = Game::Icecream, .recipe = data.gameNo};
        Runner(app, 1).playUntil(goal, done);
    }
    const MixFill& scene() { return app.controller<MixFill>(); }
};

TEST_F(MixingBowl, TakesMilkSugarWaterSyrupAndFruitInTurnAndPoursEachForItsTime) {
    open();
    playUntil([&] { return scene().mixingPhase == 1; });
    app.run(0.1f);

    // A step at 0 s is one that the child's move started; the others are timed from the last such step. What is
    // watched from frame to frame may be seen a frame late.
    const std::pair<std::string_view, double> road[]{
        {"turn 1", 0},

        {"Milk", 0},
        {"Milk plays Milk", 0},
        {"bowl plays InsertMilk", 1},
        {"WaterSound", 2},
        {"MilkEnd", 5},
        {"turn 2", 5},

        {"Sugar", 0},
        {"Sugar plays Flour", 0},
        {"FlourSound", 0.8},
        {"bowl plays InsertSugar", 1.8},
        {"SugarEnd", 3.5},
        {"turn 3", 3.5},

        {"Water plays Cream", 0},
        {"PitcherFillMold", 0.1},
        {"bowl plays InsertWater", 0.5},
        {"WaterSound", 0.5},
        {"PitcherFillMoldEnd", 2.6},
        {"turn 4", 2.6},

        {"Sirup", 0},
        {"Sirup plays Sirup", 0},
        {"bowl plays InsertSirup", 0.8},
        {"SirupSound", 0.8},
        {"SirupEnd", 3},
        {"turn 6", 3},

        {"dish plays DishFruit", 0},
        {"InsertFruit", 1},
        {"InsertFruitsEnd", 4},
        {"turn -1", 4},
    };
    // Of the sounds, only the pours'.
    std::vector<std::string_view> expected, heard;
    std::vector<double> times;
    for (const auto& step : road) expected.push_back(step.first);
    for (const auto& [what, at] : line.moments())
        if (std::ranges::count(expected, what)) {
            heard.push_back(what);
            times.push_back(at);
        }
    ASSERT_THAT(heard, ElementsAreArray(expected));

    double since = 0;
    for (size_t i = 0; i < std::size(road); ++i) {
        const auto& [what, after] = road[i];
        if (after == 0)
            since = times[i];
        else
            EXPECT_NEAR(times[i] - since, after, 2 * frameSeconds) << what;
    }
}

TEST_F(MixingBowl, TheBaseTakesEightSecondsOfStirringThoughTheToolIsTakenOutOnTheWay) {
    open();
    playUntil([&] { return scene().mixingPhase == 1; });
    // The stroke that finishes the base sends the tool home in the same frame.
    double stirred = 0;
    app.afterFrame = [&, done = false]() mutable {
        const bool finished = scene().mixingPhase < 0;
        if (!done && (app.stage.shared<Mixing>().bMixBowl || finished)) stirred += frameSeconds;
        done = finished;
    };
    Finger finger(app);
    const Mixer& tool = app.stage.get("HandMixer").get<Mixer>();
    const Vec2 bowl = (tool.LimitTopLeft->worldPosition() + tool.LimitBotomRight->worldPosition()) / 2.0f;
    ASSERT_TRUE(finger.carry(tool.node(), tool.TestPoint, bowl));
    app.run(3);

    const Vec2 out{0, 3};
    finger.moveTo(finger.position() + out);
    const float mixed = scene().mixingTime;
    ASSERT_GT(mixed, 1);
    app.run(2);
    EXPECT_EQ(scene().mixingTime, mixed);
    finger.moveTo(finger.position() - out);
    ASSERT_TRUE(app.runUntil([&] { return scene().mixingPhase < 0; }, 10));
    EXPECT_NEAR(stirred, 8, 2 * frameSeconds);
}

} // namespace
} // namespace kitchen::test

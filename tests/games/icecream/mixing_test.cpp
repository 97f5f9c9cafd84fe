#include <gmock/gmock.h>

#include "games/icecream/drag/drag_item.h"
#include "games/icecream/mix_fill/mix_fill.h"
#include "shell/state/icecream_data.h"
#include "tests/play/runner.h"

namespace kitchen::test {
namespace {

using namespace Icecream;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Beside the scene's controller on the camera: writes down, with the game time, what the bowl is told, which
/// ingredient may be taken, what the ingredients, the bowl and the fruit dish play and the pouring sounds; and counts
/// the seconds of stirring until the base is done.
struct Timeline final : Component {
    struct Moment {
        std::string what;
        double at;
    };
    std::vector<Moment> moments;
    double stirred = 0;

    explicit Timeline(const std::vector<std::string_view>& sounds) : sounds_(sounds) {
        receive("NextPhase", &Timeline::note);
    }
    void note(const std::string& what) { moments.push_back({what, stage().clock.gameTime}); }

private:
    struct Watched {
        Ref<Animator> animator;
        std::string name, state;
    };

    void onStart() override {
        const MixFill& scene = node().get<MixFill>();
        watched_ = {{scene.animBowl, "bowl"}, {scene.dishFruit->content.animDish, "dish"}};
        for (Ref<DragItem> item : stage().sceneRoot().findAllBelow<DragItem>())
            watched_.push_back({item->animator, item->node().name});
        for (Watched& watched : watched_) watched.state = watched.animator->currentState();
        turn_ = DragItem::OneItemEnabledNo(stage());
        heard_ = sounds_.size();
    }
    // Runs after the controller's, in the same frame.
    void onFrame() override {
        // The stroke that finishes the base sends the tool home at once.
        const bool finished = node().get<MixFill>().mixingPhase < 0;
        if (!done_ && (stage().shared<Mixing>().bMixBowl || finished)) stirred += frameTime();
        done_ = finished;

        // An item's snap sets the turn to 0 until the scene hands it on.
        if (const int turn = DragItem::OneItemEnabledNo(stage()); std::exchange(turn_, turn) != turn && turn != 0)
            note(fmt::format("turn {}", turn));
        // Leaving out the ingredients' waiting to be taken.
        for (Watched& watched : watched_)
            if (const std::string_view state = watched.animator->currentState(); state != watched.state) {
                watched.state = state;
                if (state != "Rest" && state != "Beckon") note(fmt::format("{} plays {}", watched.name, state));
            }
        for (; heard_ < sounds_.size(); ++heard_)
            if (std::ranges::find(pourSounds, sounds_[heard_]) != std::end(pourSounds))
                note(std::string(sounds_[heard_]));
    }

    static constexpr std::string_view pourSounds[]{"WaterSound", "FlourSound", "SirupSound", "InsertFruit"};
    const std::vector<std::string_view>& sounds_;
    std::vector<Watched> watched_;
    size_t heard_ = 0;
    int turn_ = 0;
    bool done_ = false;
};

struct MixingBowl : testing::Test {
    TestApp app;
    GameData& data = app.stage.shared<GameData>();

    void TearDown() override { EXPECT_THAT(app.errors, IsEmpty()); }

    Timeline& open() {
        data.gameNo = 3;
        data.SlicedFruit[0] = 5; // a kiwi
        app.open("MixFill");
        return app.stage.camera().add<Timeline>(app.soundsPlayed);
    }
    /// The scene's player goes on until `done`.
    void playUntil(const std::function<bool()>& done) {
        Goal goal{.game = Game::Icecream, .recipe = data.gameNo};
        Runner(app, 1).playUntil(goal, done);
    }
    const MixFill& scene() { return app.controller<MixFill>(); }
};

TEST_F(MixingBowl, TakesMilkSugarWaterSyrupAndFruitInTurnAndPoursEachForItsTime) {
    const Timeline& timeline = open();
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
    std::vector<std::string_view> heard, expected;
    for (const auto& moment : timeline.moments) heard.push_back(moment.what);
    for (const auto& step : road) expected.push_back(step.first);
    ASSERT_THAT(heard, ElementsAreArray(expected));

    double since = 0;
    for (size_t i = 0; i < std::size(road); ++i) {
        const auto& [what, after] = road[i];
        if (after == 0)
            since = timeline.moments[i].at;
        else
            EXPECT_NEAR(timeline.moments[i].at - since, after, 2 * frameSeconds) << what;
    }
}

TEST_F(MixingBowl, TheBaseTakesEightSecondsOfStirringThoughTheToolIsTakenOutOnTheWay) {
    const Timeline& timeline = open();
    playUntil([&] { return scene().mixingPhase == 1; });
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
    EXPECT_NEAR(timeline.stirred, 8, 2 * frameSeconds);
}

} // namespace
} // namespace kitchen::test

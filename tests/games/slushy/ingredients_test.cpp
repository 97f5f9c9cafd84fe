/*
 * Plays the ice-making and slush-mixing scenes from start to finish and checks the order and
 * timing of what happens in them. Road holds the app, a finger, the shared record and a Timeline;
 * opening a scene through it also puts a Listener on the camera, which notes the messages sent
 * there. Tests add watches that note when a condition starts or stops holding, let the Runner or
 * the finger do the work, and then compare the gaps between notes. Watches must be in place before
 * the event they are to catch.
 */
#include <gmock/gmock.h>

#include "baked/art/common/fruits.h"
#include "framework/transition/level_transition.h"
#include "framework/tutorial/tutorial.h"
#include "games/slushy/blender/dish_script.h"
#include "games/slushy/blender/mix_slush_scene.h"
#include "games/slushy/ice/make_ice_scene.h"
#include "tests/play/runner.h"
#include "tests/support/timeline.h"

namespace kitchen::test {
namespace {

using namespace Frostwick;
using testing::IsEmpty;

/// Notes what the scene's controller is told, beside it on the camera.
struct Listener final : Component {
    // The handlers use this without checking it, so it has to be set as soon as the component is
    // added.
    Timeline* timeline = nullptr;

    Listener() {
        receive("NextPhase", &Listener::nextPhase);
        receive("DishUsed", &Listener::dishUsed);
        receive("MixingOver", &Listener::mixingOver);
    }
    void nextPhase(int next) { timeline->note(fmt::format("NextPhase {}", next)); }
    void dishUsed(int dish) { timeline->note(fmt::format("DishUsed {}", dish)); }
    void mixingOver() { timeline->note("MixingOver"); }
};

/// Two frames either way: physics steps and frames do not line up.
constexpr double slack = 2.5 * frameSeconds;

bool near(Vec2 a, Vec2 b, float within = 0.01f) { return distance(a, b) < within; }

/// A fresh game in one scene, with what happens in it written down.
struct Road {
    TestApp app;
    Finger finger{app};
    Timeline line{app};
    GameData& record = app.stage.shared<GameData>();

    // Reports errors for each road, and prints the timeline once the test has failed, to show what
    // happened and when.
    ~Road() {
        EXPECT_THAT(app.errors, IsEmpty());
        if (testing::Test::HasFailure()) fmt::print("{}", line.str());
    }
    void open(std::string_view scene) {
        app.open(scene);
        // Each opening adds a Listener to the camera of the scene just loaded. The "open" note
        // that follows is the zero from which the first gaps are measured.
        app.stage.camera().add<Listener>().timeline = &line;
        line.note("open");
        line.watch("leaving", "", [this] { return app.services().of(Game::Frostwick).transition->changing(); });
    }
    void playUntil(const std::function<bool()>& done) {
        Goal goal{.game = Game::Frostwick};
        Runner(app, 1).playUntil(goal, done);
    }
};

struct After {
    const char* what;
    double seconds;
};

/// Each of `moments` comes its seconds after `from`.
void expectTimes(const Timeline& line, std::string_view from, std::span<const After> moments) {
    // Times are all counted from `from`, not from one moment to the next, and may be off by
    // `slack` either way.
    for (const auto& [what, seconds] : moments) EXPECT_NEAR(line.gap(from, what), seconds, slack) << what;
}

TEST(SlushyIngredients, EveryCellIsPouredInFullBeforeTheFreezerComesAndTheIceKeepsItsTimes) {
    // Square moulds have four cells and round ones three.
    for (const int number : {1, 2}) {
        SCOPED_TRACE(fmt::format("mould {}", number));
        Road road;
        // The names bind to Road's members by position, so they depend on the order in which Road
        // declares them.
        auto& [app, finger, line, record] = road;
        road.open("MakeIce1");
        auto& scene = app.controller<MakeIceScene>();
        line.watch("shelf in", "", [&] { return scene.phase == 1; });
        ASSERT_TRUE(app.runUntil([&] { return scene.phase == 1; }, 5));
        ASSERT_TRUE(finger.scrollToAndTap(app.stage.find(fmt::format("Mold{:02}/Mold", number))));
        // The pitcher becomes the enabled item only after a mould is chosen, and by then
        // SelectedMold can be read for the watches below.
        ASSERT_TRUE(app.runUntil([&] { return DragItem::OneItemEnabledNo(app.stage) == MakeIceScene::pitcherNo; }, 5));

        // Held as Refs and copied into the watches, because the pitcher is destroyed during the
        // scene. Its Ref then tests false, which is why the conditions check it before use and how
        // "pitcher gone" is noticed.
        const Ref<Node> mold = scene.SelectedMold;
        const Ref<DragItem> pitcher = scene.PitcherDragItem;
        const Ref<Node> jug = pitcher->node().child("AnimationHolder/Pitcher"),
                        stream = pitcher->node().child("AnimationHolder/Stream");
        // The cells share the same watch names, so the notes add up across the mould, and the n-th
        // "water" or "full" belongs to the n-th pour.
        for (Ref<Node> cell : mold->children()) {
            const Ref<Node> water = cell->child("Water");
            line.watch("at cell", "",
                       [=] { return pitcher && near(pitcher->node().worldPosition(), cell->worldPosition()); });
            line.watch("water", "", [=] { return water->active(); });
            line.watch("full", "", [=] { return water->active() && water->scale.x >= 1; });
        }
        // The second name is noted when the condition stops holding, which gives each pour a start
        // and an end.
        line.watch("stream", "stream off", [=] { return stream && stream->active(); });
        line.watch("tilted", "upright", [=] { return jug && std::abs(jug->rotation) > 0.5f; });
        line.watch("pitcher leaves", "", [=] { return pitcher && pitcher->bMovingBack; });
        line.watch("pitcher gone", "", [=] { return !pitcher; });
        line.watch("mould's turn", "", [&] { return DragItem::OneItemEnabledNo(app.stage) == MakeIceScene::moldNo; });
        // A flight's last step ends a hair low.
        line.watch("freezer in", "", [&] {
            return near(scene.freezer->node().worldPosition(), scene.FreezerEndPosition->worldPosition(), 0.15f);
        });
        line.watch("mould in", "",
                   [&] { return near(mold->worldPosition(), scene.MoldEndPosition2->worldPosition()); });
        line.watch("ice", "", [=] { return mold->child(0).child("Ice").active(); });
        // The mould counts as out once it has grown back to a scale of 1.8.
        line.watch("mould out", "", [=] { return near(mold->scale, Vec2(1.8f), 0.001f); });
        road.playUntil([&] { return line.count("leaving") > 0; });

        EXPECT_NEAR(line.gap("open", "shelf in"), 2.7, slack);
        const int cells = mold->childCount();
        for (const char* each : {"at cell", "water", "full", "WaterSound", "stream"})
            EXPECT_EQ(line.count(each), cells) << each;
        // The pitcher moves back between pours but not after the last one, where NextPhase 4
        // follows instead. Four cells give three departures.
        EXPECT_EQ(line.count("pitcher leaves"), cells - 1);
        EXPECT_EQ(line.count("NextPhase 4"), 1);
        for (int pour = 0; pour < cells; ++pour) {
            SCOPED_TRACE(fmt::format("pour {}", pour + 1));
            EXPECT_NEAR(line.gap("at cell", "WaterSound", pour), 0.5, slack);
            // The cell fills while the water runs, and the pitcher goes on only once the pour is over.
            EXPECT_LE(line.at("stream", pour), line.at("water", pour));
            EXPECT_LT(line.at("water", pour), line.at("stream off", pour));
            // The end of a pour is the pitcher's departure, or NextPhase 4 for the last. With
            // three cells, pours 0 and 1 use "pitcher leaves" and pour 2 uses the message, since
            // no third departure exists.
            const double over = pour + 1 < cells ? line.at("pitcher leaves", pour) : line.at("NextPhase 4");
            for (const char* before : {"stream off", "upright", "full"})
                EXPECT_LE(line.at(before, pour), over) << before;
        }

        // All four are measured from NextPhase 4, so the freezer arrives one second after
        // ShowFreezer.
        const After freezerComes[]{{"pitcher gone", 1}, {"mould's turn", 2}, {"ShowFreezer", 2}, {"freezer in", 3}};
        expectTimes(line, "NextPhase 4", freezerComes);
        EXPECT_NEAR(line.gap("mould in", "NextPhase 5"), 0.1, slack);
        // The ice has to appear behind the closed door: shut at 0, ice at 3, open again at 5.
        const After freezing[]{{"FreezerDoorClose", 0}, {"FreezerOnSound", 0.3}, {"ice", 3},     {"FreezerDoorOpen", 5},
                               {"mould out", 7},        {"ActionCompleted", 7},  {"leaving", 10}};
        expectTimes(line, "NextPhase 5", freezing);
        // The transition has only begun at this point, so the mould's nodes can still be
        // inspected.
        for (Ref<Node> cell : mold->children()) {
            EXPECT_TRUE(cell->child("Ice").active());
            EXPECT_FALSE(cell->child("Water").active());
        }
    }
}

TEST(SlushyIngredients, TheMouldGoesIntoTheFreezerFromWithinReachWhileStillHeld) {
    Road road;
    auto& [app, finger, line, record] = road;
    road.open("MakeIce1");
    auto& scene = app.controller<MakeIceScene>();
    // The mould has no DragItem at first, so the Runner plays on until it is given one.
    road.playUntil([&] { return scene.SelectedMold && scene.SelectedMold->find<DragItem>(); });
    app.run(0.2f);
    DragItem& mould = scene.SelectedMold->get<DragItem>();
    const Vec2 home = mould.node().worldPosition(), slot = scene.MoldEndPosition2->worldPosition();

    // From below, so that the way there keeps out of reach.
    finger.drag(mould.node(), mould.node(), slot - Vec2{0, 2.1f});
    // Let go 2.1 below the slot, the mould is out of reach and must travel back to where it
    // started.
    app.run(0.6f);
    EXPECT_TRUE(near(mould.node().worldPosition(), home));
    // At 1.7 it is within reach, so the limit lies between the two distances. The finger is not
    // lifted here, which shows that the mould goes in without being released.
    finger.carry(mould.node(), mould.node(), slot - Vec2{0, 1.7f});
    app.run(1);
    EXPECT_TRUE(finger.isDown());
    EXPECT_EQ(line.count("NextPhase 5"), 1);
    finger.lift();
}

TEST(SlushyIngredients, TheDishesTipInTurnAndTheHandleMixesForTenSecondsOfTurning) {
    for (const bool iceFirst : {true, false}) {
        SCOPED_TRACE(iceFirst ? "ice first" : "fruit first");
        Road road;
        auto& [app, finger, line, record] = road;
        const Color flavour = rgb(0x74CC4B);
        // Set before the scene opens, and compared with the slush's tint once mixing is done.
        record.selectedFlavorColor = flavour;
        road.open("MixSlush1");
        auto& scene = app.controller<MixSlushScene>();
        BlenderHandle& handle = *scene.blenderHandle;
        const Node& slush = handle.imgSlush->node();
        // Read before any mixing, because the height changes with progress and the later checks
        // are fractions of the full one.
        const float fullSlush = slush.size.y;
        DishScript &ice = app.stage.get("DishIce").get<DishScript>(),
                   &fruit = app.stage.get("DishFruit").get<DishScript>();
        for (DishScript* dish : {&ice, &fruit}) {
            const std::string name = dish->bFruit ? "fruit" : "ice";
            // A dish tips while it rests at its snap position, so arriving there and leaving it
            // mark the beginning and end.
            line.watch(name + " tips", name + " leaves",
                       [dish] { return near(dish->node().worldPosition(), dish->SnapPosition->worldPosition()); });
        }
        line.watch("blender", "", [&] { return scene.animBlender->currentState() == "ShowBlenderBase"; });
        line.watch("handle", "", [&] { return handle.enabled(); });
        line.watch("turning hint", "", [&] { return scene.animTutorialRotate->currentState() != "Hidden"; });

        const Tutorial& hand = *app.services().tutorial;
        const auto pointsAt = [&](const DishScript& dish) {
            return hand.isActive() && near(hand.node().worldPosition(), dish.node().worldPosition());
        };
        app.run(0.5f);
        // The hand suggests the ice first, even in the round where the fruit is then taken first.
        // After one dish is used it must point at the other.
        EXPECT_TRUE(pointsAt(ice));
        DishScript &first = iceFirst ? ice : fruit, &second = iceFirst ? fruit : ice;
        const auto tip = [&](DishScript& dish) {
            return finger.drag(dish.node(), dish.TestPoint, dish.SnapPosition->worldPosition());
        };
        ASSERT_TRUE(tip(first));
        // The message carries 1 for ice and 0 for fruit.
        ASSERT_TRUE(app.runUntil([&] { return line.count(iceFirst ? "DishUsed 1" : "DishUsed 0") > 0; }, 10));
        app.run(0.5f);
        EXPECT_TRUE(pointsAt(second));
        // The second dish cannot be picked up straight away, so wait until it allows dragging.
        ASSERT_TRUE(app.runUntil([&] { return second.mayDrag(); }, 2));
        ASSERT_TRUE(tip(second));
        ASSERT_TRUE(app.runUntil([&] { return handle.enabled(); }, 10));
        // One more frame lets the watches note the handle that the wait has just seen enabled.
        app.frame();

        const struct {
            const char* dish;
            After moments[3];
        } dishes[]{{"ice tips", {{"InsertIce", 0}, {"ice leaves", 4}, {"DishUsed 1", 5}}},
                   {"fruit tips", {{"InsertFruit", 0}, {"fruit leaves", 4}, {"DishUsed 0", 5}}}};
        for (const auto& [dish, moments] : dishes) expectTimes(line, dish, moments);
        const After blenderComes[]{{"blender", 1}, {"handle", 3}, {"turning hint", 3}};
        // The blender follows the second dish, so the message to measure from is the one for the
        // dish that did not go first.
        expectTimes(line, iceFirst ? "DishUsed 0" : "DishUsed 1", blenderComes);
        // Once tipped, the pieces must hang below the blender's holder and no longer below their
        // dishes.
        for (const DishScript* dish : {&ice, &fruit})
            for (Ref<Collider> piece : dish->content.collidersDishContent)
                EXPECT_EQ(piece->node().parent(), handle.ContentHoder.get());

        // Only the frames in which the handle turns count.
        const Vec2 axle = handle.node().worldPosition();
        float angle = 90, turned = 0;
        // `until` is a total of turning time, not an addition. A frame counts only if the handle's
        // rotation changed in it. The loop also ends when mixing is over, or after 1200 frames so
        // that a stuck handle cannot hang the test.
        const auto turn = [&](float until) {
            for (int frames = 0; turned < until && line.count("MixingOver") == 0 && frames < 1200; ++frames) {
                const float was = handle.node().rotation;
                // Six degrees a frame on a circle of radius 0.7 around the axle, or sixty frames
                // for a full turn.
                finger.moveTo(axle + heading(angle -= 6) * 0.7f, frameSeconds);
                if (handle.node().rotation != was) turned += frameSeconds;
            }
        };
        finger.press(axle + heading(angle) * 0.7f);
        // Five of the ten seconds are half the work: half the height and an alpha of 0.75.
        turn(5);
        EXPECT_NEAR(slush.size.y, fullSlush / 2, fullSlush * 0.01f);
        EXPECT_NEAR(handle.imgSlush->color.a, 0.75f, 0.01f);
        // Holding still for a second must add nothing. If it did, the total checked below would
        // fall short of ten.
        app.run(1);
        // Asks for more than is needed, so that it is the end of mixing that stops the turning.
        turn(12);
        finger.lift();
        EXPECT_NEAR(turned, 10, slack);
        EXPECT_NEAR(slush.size.y, fullSlush, fullSlush * 0.01f);
        EXPECT_EQ(handle.imgSlush->color.withAlpha(1), flavour);
        ASSERT_TRUE(app.runUntil([&] { return line.count("leaving") > 0; }, 5));
        const After ending[]{{"ActionCompleted", 0}, {"leaving", 3}};
        expectTimes(line, "MixingOver", ending);
    }
}

TEST(SlushyIngredients, TheBlenderGetsTheIceOfTheChosenMouldAndTheFruitOfTheFlavour) {
    namespace fruits = art::common::fruits;
    const struct {
        int mould, flavour;
        Art fruit;
    } visits[]{{1, 1, fruits::strawberryPiece}, {4, 7, fruits::watermelonPiece}, {6, 10, fruits::mangoPiece}};
    for (const auto& [mould, flavour, fruit] : visits) {
        SCOPED_TRACE(fmt::format("mould {}, flavour {}", mould, flavour));
        Road road;
        auto& [app, finger, line, record] = road;
        road.open("MakeIce1");
        ASSERT_TRUE(app.runUntil([&] { return app.controller<MakeIceScene>().phase == 1; }, 5));
        const Ref<Node> tray = app.stage.find(fmt::format("Mold{:02}/Mold", mould));
        // Copied before the next scene replaces this one, since the tray goes with it.
        const Sprite ice = tray->child(0).child("Ice").image().sprite();
        ASSERT_TRUE(finger.scrollToAndTap(tray));
        // The shared record outlives the change of scene, so the mixing scene can be opened
        // directly, with no need to play through the freezing.
        record.selectedFlavor = flavour;

        road.open("MixSlush1");
        for (const auto& [dish, piece] : {std::pair{"DishIce", ice}, {"DishFruit", Sprite(fruit)}})
            for (Ref<Collider> each : app.stage.get(dish).get<DishScript>().content.collidersDishContent)
                EXPECT_EQ(each->node().image().sprite(), piece) << dish;
    }
}

} // namespace
} // namespace kitchen::test

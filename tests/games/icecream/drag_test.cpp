/*
 * Tests dragging on a small bench scene built here instead of a real game scene. The bench holds
 * one item below two targets and two dishes that tip fruit into a mould, with a listener on the
 * camera that records the messages a controller would get. The tests move things with the finger,
 * let time run, and then compare the recorded messages, the positions and the turn that decides
 * which item may be taken. Each test also ends by requiring that the app logged no errors.
 */
#include <gmock/gmock.h>

#include "common/dishes/dish_layout.h"
#include "common/fruits/fruits.h"
#include "games/icecream/dishes/dish_script.h"
#include "games/icecream/drag/drag_item.h"
#include "shell/state/icecream_data.h"
#include "tests/support/finger.h"

namespace kitchen::test {
namespace {

using namespace Icecream;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Writes down what a scene's controller would be told.
struct Listener final : Component {
    // Kept in order of arrival and never cleared, so a test sees repeats as well as wrong
    // messages.
    std::vector<std::string> heard;

    Listener() {
        receive("NextPhase", &Listener::phase);
        receive("CloseFreezer", &Listener::closeFreezer);
        receive("DishUsed", &Listener::dishUsed);
    }
    void phase(const std::string& name) { heard.push_back(name); }
    void closeFreezer() { heard.push_back("CloseFreezer"); }
    void dishUsed() { heard.push_back("DishUsed"); }
};

// In world units, as the finger and worldPosition() use them; the builder multiplies by
// canvasPerWorld to place the node.
constexpr Vec2 home{0, -3};

/// An item below two targets, and two dishes that tip into a mould.
void buildBench(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Icecream});
    frame.camera.add<Listener>();
    marker(frame.play, {}, "MoldHolder2");
    Node& node =
        frame.play.addChild({.name = "Item", .at = home * canvasPerWorld, .size = Vec2(100), .touchable = true});
    // The targets lie equally far from the item's home, so it is the place where the item is let
    // go that decides between them.
    node.add<DragItem>().TargetPoint = {marker(frame.play, {-140, 0}, "Left"), marker(frame.play, {140, 0}, "Right")};

    Node& mould = frame.play.addChild({.name = "Mould"});
    // An open line: down the left wall, along the floor and up the right wall. The top is left
    // free for the fruit to fall in.
    mould.add<Collider>(Shape::line({{-130, 60}, {-120, -300}, {120, -300}, {130, 60}}));
    for (const float side : {-1.0f, 1.0f}) {
        // A dish stands on the side opposite to its sign and pours from that same side: for side
        // -1, "Mixed" is at x 230 and its pouring marker at x +dishPourReach.
        const Dish dish =
            addDish(frame.play, {.name = side < 0 ? "Mixed" : "Plain", .at = {side * -230, -560}, .side = side});
        auto& script = makeTipping<DishScript>(frame, dish, marker(frame.play, {-side * dishPourReach, 200}), mould);
        script.bMixedFruit = side < 0;
        for (const FruitKind& fruit : fruitKinds) script.fruitsSprites.push_back(fruit.piece);
    }
}

struct Bench : testing::Test {
    TestApp app{{.scenes = {{"Bench", buildBench}}}};
    Finger finger{app};

    void SetUp() override {
        // Fruit numbers count from 1 and -1 is an empty place, so 3 and 12 stand for fruitKinds[2]
        // and fruitKinds[11]. They are set before the scene opens, so that the dishes can be
        // filled from them.
        app.stage.shared<GameData>().SlicedFruit = {3, 12, -1};
        app.open("Bench");
    }
    void TearDown() override { EXPECT_THAT(app.errors, IsEmpty()); }

    DragItem& item() { return app.stage.get("Item").get<DragItem>(); }
    DishScript& dish(const char* name) { return app.stage.get(name).get<DishScript>(); }
    const std::vector<std::string>& heard() { return app.controller<Listener>().heard; }
    void drag(Component& thing, Vec2 to) { finger.drag(thing.node(), thing.node(), to); }
    void tip(DishScript& dish) { drag(dish, dish.SnapPosition->worldPosition()); }
    bool isHome() { return distance(item().node().worldPosition(), home) < 0.001f; }
};

TEST_F(Bench, AnItemWaitsItsTurnAndTakesTheNearestTargetInReach) {
    app.run(0.2f);
    item().animationType = "Ingredient";
    item().ItemNo = 1;
    DragItem::OneItemEnabledNo(app.stage) = 2;
    // The point is close to the right target, so that nothing but the wrong turn, 2 for item 1,
    // can keep the item at home. No time runs before the check: the item must not have moved at
    // all.
    drag(item(), {1, 0});
    EXPECT_TRUE(isHome());

    DragItem::OneItemEnabledNo(app.stage) = 1;
    // Now it is the item's turn, but the point is two units above the line of the targets and out
    // of reach. The item needs the time that follows to travel back.
    drag(item(), {0, 2});
    app.run(0.6f);
    EXPECT_TRUE(isHome());

    // Just right of the middle, so both targets compete and "Right" is the nearer.
    drag(item(), {0.3f, 0});
    app.run(0.5f);
    EXPECT_EQ(item().node().parent()->name, "Right");
    EXPECT_EQ(DragItem::OneItemEnabledNo(app.stage), 0);
    EXPECT_THAT(heard(), ElementsAre("Ingredient"));
}

TEST_F(Bench, TouchesCutOffNeitherTheSetUpNorASnap) {
    item().animationType = "Mold";
    // A short grab: press, move for one frame, let go. It is used once before the item has had any
    // time to set itself up, and ten times while it snaps.
    const auto pester = [&] {
        finger.press(item().node());
        finger.moveTo(finger.position() + Vec2{0.3f, 0}, frameSeconds);
        finger.lift();
    };
    pester();
    app.run(0.2f);
    drag(item(), {-1, 0});
    for (int i = 0; i < 10; ++i) pester();
    // One entry shows that the snap reported itself once despite the touches. A "Mold" is
    // announced by CloseFreezer, where an "Ingredient" comes as NextPhase with its name.
    EXPECT_THAT(heard(), ElementsAre("CloseFreezer"));
    EXPECT_EQ(item().node().scale, Vec2(0.28f));
}

TEST_F(Bench, ComingBackToTheAppSendsAHeldItemHome) {
    app.run(0.2f);
    // carry() leaves the finger down, so the item is still held when the focus goes.
    finger.carry(item().node(), item().node(), {1, 0});
    app.stage.setFocus(false);
    app.stage.setFocus(true);
    app.run(0.6f);
    EXPECT_TRUE(isHome());
}

TEST_F(Bench, DishesShowTheFruitThatWasCut) {
    // Collects into a set, since many pieces share a picture and only the different ones matter.
    const auto picturesIn = [&](const char* name) {
        std::set<std::string_view> names;
        for (Ref<Collider> piece : dish(name).content.collidersDishContent)
            names.insert(piece->node().image().sprite().art().name);
        return names;
    };
    EXPECT_THAT(picturesIn("Plain"), ElementsAre(fruitKinds[2].piece.name));
    EXPECT_THAT(picturesIn("Mixed"), UnorderedElementsAre(fruitKinds[2].piece.name, fruitKinds[11].piece.name));
}

TEST_F(Bench, DishesTakeTurnsAndTheirPiecesStayInTheMould) {
    DishScript &first = dish("Mixed"), &second = dish("Plain");
    tip(first);
    // The first dish is still pouring, so this tip must be refused and leave the second dish
    // unused. After six seconds the same tip is accepted.
    tip(second);
    EXPECT_FALSE(second.bIskoriscen);
    app.run(6);
    tip(second);
    app.run(7);

    EXPECT_THAT(heard(), ElementsAre("DishUsed", "DishUsed"));
    const Node& mould = app.stage.get("Mould");
    EXPECT_EQ(mould.childCount(), 24);
    // The bounds are the mould's floor and its width there, with the top at 0, below the rim at
    // 60. A piece that slipped through a wall or stayed on the rim fails.
    for (Ref<Node> piece : mould.children())
        EXPECT_TRUE(Rect::between({-120, -300}, {120, 0}).contains(piece->position)) << piece->position.x;
}

TEST_F(Bench, ASceneLeftWhileADishTipsDoesNotLockTheNext) {
    tip(dish("Mixed"));
    // Leaves in the middle of the first tip, so the old dish never gets to finish and hand on its
    // turn.
    app.stage.loadScene("Bench");
    app.run(0.1f);
    tip(dish("Plain"));
    EXPECT_TRUE(dish("Plain").bIskoriscen);
}

} // namespace
} // namespace kitchen::test

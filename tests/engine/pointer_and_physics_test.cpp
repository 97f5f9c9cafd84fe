/*
 * Presses fingers on a stage and drops bodies into it, then checks which nodes answer. Tests add
 * nodes under the root, let frames pass, and read the notes that buttons wrote, the positions
 * reached or what a physics query finds. Fingers and queries use world units while nodes use
 * canvas units, 140 to one, so a tap at 0.3 lands at 42 on the canvas.
 */
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "tests/engine/blank_stage.h"

namespace kitchen::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pointer : public BlankStage {
protected:
    Node& addButton(Node& parent, const std::string& name, Vec2 at) {
        Node& node = parent.addChild({.name = name, .at = at, .size = Vec2(200), .touchable = true});
        node.add<Button>(note(name));
        return node;
    }
};

// Both buttons are 200 wide: "below" spans -100 to 100 and "above" 0 to 200. The tap at 42 hits
// both, the one at -42 only "below".
TEST_F(Pointer, TheTopMostPictureTakesThePressAndABlockerHidesNothingFromPolling) {
    addButton(root, "below", {});
    addButton(root, "above", {100, 0}).addChild({.art = solid, .size = Vec2(200)});
    finger.tap(Vec2{0.3f, 0});
    finger.tap(Vec2{-0.3f, 0});

    // A touchable node without a button takes the press, so no third note is written.
    root.addChild({.anchor = anchor::fill, .touchable = true});
    finger.press(Vec2{0.3f, 0});
    EXPECT_TRUE(stage.input.pointerWentDown());
    finger.lift();
    EXPECT_THAT(notes, ElementsAre("above", "below"));
}

TEST_F(Pointer, AButtonInAScrollViewClicksOrScrollsButNeverBoth) {
    Node& view = root.addChild({.size = Vec2{400, 200}, .clip = Clipping::Rectangle});
    Node& content = view.addChild({.size = Vec2{1200, 200}});
    view.add<ScrollView>().content = content;
    addButton(content, "shown", {});
    addButton(content, "clipped", {400, 0});
    finger.tap(Vec2{0, 0});
    finger.tap(Vec2{400 / canvasPerWorld, 0});

    finger.press(Vec2{0, 0});
    finger.moveTo({-1.2f, 0}, 0.1f);
    finger.lift();
    // Content 1200 wide in a view of 400 can move 400 either way. The drag covers 168 of that, so
    // momentum has to bring the rest.
    const float released = content.position.x;
    app.run(3);
    EXPECT_THAT(notes, ElementsAre("shown"));
    EXPECT_GT(released, -300);
    EXPECT_NEAR(content.position.x, -400, 0.01) << "it coasts to the end and stops there";
}

TEST_F(Pointer, TapsShorterThanAFrameCountAndASecondFingerDoesNot) {
    addButton(root, "a", {});
    // Both taps begin and end before a frame runs, so looking at the finger's state once a frame
    // would miss them.
    for (int taps = 0; taps < 2; ++taps)
        for (auto phase : {Touch::Phase::Began, Touch::Phase::Ended})
            stage.input.report({0, phase, stage.screen.fromWorld({})});
    app.run(0.1f);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("a", "a"));

    Finger second(app, 1);
    for (const bool multiTouch : {true, false}) {
        stage.input.multiTouch = multiTouch;
        finger.press(Vec2{3, 3});
        second.press(Vec2{0, 0});
        EXPECT_EQ(stage.input.touches().size(), multiTouch ? 2u : 1u);
        finger.lift();
        second.lift();
    }
    EXPECT_THAT(notes, IsEmpty());
}

using Bodies = BlankStage;

TEST_F(Bodies, FallIntoABowlAndRideAlongWithIt) {
    Node& bowl = root.addChild();
    bowl.add<Collider>(Shape::line({{-100, 100}, {-80, 0}, {80, 0}, {100, 100}}));
    Node& piece = root.addChild({.at = {0, 600}});
    piece.add<Body>();
    piece.add<Collider>(Shape::circle(20));
    app.run(2);
    EXPECT_NEAR(piece.position.y, 20, 3);

    for (; bowl.position.x < 300; app.frame()) bowl.position.x += 3;
    app.run(2);
    EXPECT_NEAR(piece.position.x, 300, 80);
    EXPECT_NEAR(piece.position.y, 20, 3);
}

TEST_F(Bodies, QueriesHeedShapeLayerDepthAndTheNodesPlace) {
    Node& corner = root.addChild({.name = "corner"});
    corner.add<Collider>(Shape::polygon({{0, 0}, {280, 0}, {280, 70}, {70, 70}, {70, 280}, {0, 280}}));
    Node& picture = root.addChild({.name = "picture", .size = Vec2{140, 70}, .scale = 2, .rotation = 90});
    picture.add<Collider>(Shape::nodeRect()).layer = 2;
    app.frame();

    Physics& physics = stage.physics();
    // The point is at 140, 140, in the notch of the L. A radius of 0.55 is 77, which reaches the
    // L's arms and the picture's corner, all 70 away, so it is the layer that keeps the picture
    // out.
    EXPECT_THAT(physics.overlapPoint({1, 1}), IsEmpty());
    EXPECT_EQ(physics.overlapCircle({1, 1}, 0.55f, defaultLayer).size(), 1u);
    EXPECT_EQ(physics.overlapPoint({0.2f, 0.2f})[0]->node().name, "picture");
    corner.depth = -1;
    EXPECT_EQ(physics.overlapPoint({0.2f, 0.2f})[0]->node().name, "corner");

    // Doubled and turned, the picture is 1 wide and 2 high in the world, with u running up and v
    // to the left: u = 0.5 + 0.5 / 2 = 0.75 and v = 0.5 - 0.25 / 1 = 0.25.
    const std::optional<RayHit> hit = physics.rayThrough(stage.screen.fromWorld({0.25f, 0.5f}), 2);
    ASSERT_TRUE(hit);
    EXPECT_LT(distance(hit->uv, {0.75f, 0.25f}), 0.001f);
    picture.setActive(false);
    EXPECT_FALSE(physics.rayThrough(stage.screen.fromWorld({0.25f, 0.5f}), 2));
}

} // namespace
} // namespace kitchen::test

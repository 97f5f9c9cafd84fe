/*
 * Tests the sticker tool with gestures and the bite mask on bare pixels. For the tool, a Bench
 * opens an empty scene, ties Stickers to a DecorationTransform with one game's rules and puts
 * stickers where a test wants them. Fingers and positions are in world units, sizes in canvas
 * units, and canvasPerWorld converts between them.
 */
#include "common/stickers/stickers.h"

#include <gtest/gtest.h>

#include "baked/art/common/bites.h"
#include "common/bites/bite_mask.h"
#include "framework/widgets/scene_frame.h"
#include "tests/support/finger.h"

namespace kitchen::test {
namespace {

/// A holder in the middle of an empty scene, with a wall two world units to its right.
struct Bench {
    explicit Bench(const DecorationRules& rules, const char* holderName = "Holder") {
        app.open("Empty");
        const SceneFrame frame = beginScene(app.stage.sceneRoot(), {.game = Game::Icecream});
        // Canvas units: 280 of them are the two world units, at 140 to one.
        frame.play.addChild().add<Collider>(Shape::line({{280, -900}, {280, 900}}));
        stickers = frame.camera.add<Stickers>();
        stickers->StickerPrefabs = {&solid, 1};
        // The name matters: the test of the areas passes two holder names and expects a different
        // limit for each.
        stickers->StickersHolder = frame.play.addChild({.name = holderName});
        stickers->decorationTransform = tool = decorationTool(frame.activeItems, rules);
        tool->bMoveDecoratins = true;
        app.frame();
    }
    ~Bench() { EXPECT_TRUE(app.errors.empty()); }

    Node& addAt(Vec2 world) {
        // The new sticker becomes the active one, which is how it is reached here. The tool is
        // shown again after the move so that it sits on the sticker, and half a second lets it
        // fade in.
        stickers->CreateSticker(0);
        tool->ActiveDecoration->node().setWorldPosition(world);
        tool->ShowDecorationTransformTool();
        app.run(0.5f);
        return tool->ActiveDecoration->node();
    }

    TestApp app{{.scenes = {{"Empty", [](Node&) {}}}}};
    Finger finger{app};
    Ref<Stickers> stickers;
    Ref<DecorationTransform> tool;
};

TEST(StickerTool, PicksDragsAgainstWallsAndDeletes) {
    Bench bench(cupRules);
    const Ref<Node> first = bench.addAt({-1, 2}), second = bench.addAt({-1, -2});

    bench.finger.drag(first, first, {6, 2}, 1);
    EXPECT_EQ(&bench.tool->ActiveDecoration->node(), first.get());
    // Picking the older sticker also raises it from index 0 to 1, above the other one.
    EXPECT_EQ(first->siblingIndex(), 1);
    // The finger goes on to x = 6, but the sticker's centre stops 72 canvas units short of the
    // wall.
    EXPECT_NEAR(first->worldPosition().x, 2 - 72 / canvasPerWorld, 0.05);
    EXPECT_EQ(bench.tool->node().worldPosition(), first->worldPosition());

    ASSERT_TRUE(bench.finger.tap(bench.tool->ButtonDelete));
    // A Ref turns empty when its node is destroyed, so it can still be asked after the deletion.
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_FALSE(bench.finger.tap(bench.tool->ButtonDelete));
}

TEST(StickerTool, ScalesWithinEachGamesLimitsAndTurnsWithTheFinger) {
    for (const auto& [rules, least, most] : {std::tuple(cupRules, 160, 280), std::tuple(cottonRules, 130, 210)}) {
        Bench bench(rules);
        const Node& sticker = bench.addAt({0, 0});
        ASSERT_TRUE(bench.finger.press(bench.tool->ButtonScale));
        // The handle starts to the lower right, at -45 degrees, and the finger ends at 45, which
        // makes a quarter turn. It is also far enough out to reach the largest size.
        bench.finger.moveTo({2, 2});
        EXPECT_EQ(sticker.size.x, most);
        // The remainder folds whole turns away, so -270 counts as 90 too.
        EXPECT_NEAR(std::remainder(sticker.rotation, 360), 90, 0.01);
        bench.finger.moveTo({0.01f, 0});
        EXPECT_EQ(sticker.size.x, least);
        EXPECT_EQ(sticker.worldPosition(), Vec2(0));
    }
}

TEST(StickerTool, TheScaleHandleStaysUnderTheFinger) {
    for (const DecorationRules& rules : {cupRules, cottonRules}) {
        Bench bench(rules);
        bench.addAt({0, 0});
        const Node& handle = *bench.tool->ButtonScale;
        bench.finger.press(handle.worldPosition());
        for (const Vec2 step : {Vec2{0.01f, -0.01f}, Vec2{0.18f, -0.18f}}) {
            bench.finger.moveTo(bench.finger.position() + step);
            EXPECT_LT(distance(handle.worldPosition(), bench.finger.position()) * canvasPerWorld, 8);
        }
        // Guards against a handle that follows the finger while the box keeps its size.
        EXPECT_GT(bench.tool->BoxImage->size.x, rules.startSide + 40);
    }
}

TEST(StickerTool, AHandleTakesTheFingerWhileItFadesIn) {
    Bench bench(cupRules);
    // Lies where the scale handle of a sticker at the origin will be, so a press there could go to
    // either.
    const Node& below = bench.addAt({0.8f, -0.8f});
    const Node& chosen = bench.addAt({0, 0});
    bench.finger.tap(Vec2{-2, 4});
    bench.app.run(0.5f);

    bench.finger.tap(chosen.worldPosition());
    // Too short for the fade to finish, so the handle is pressed while it is still partly
    // transparent.
    bench.app.run(0.08f);
    bench.finger.press(bench.tool->ButtonScale->worldPosition());
    bench.finger.moveTo({1.2f, -1.2f});
    EXPECT_EQ(&bench.tool->ActiveDecoration->node(), &chosen);
    EXPECT_EQ(bench.tool->node().alpha, 1);
    // Both stickers began at the same size, so the larger one is the one the handle scaled.
    EXPECT_GT(chosen.size.x, below.size.x);
}

TEST(StickerTool, AHiddenHandleDoesNotShieldTheStickerBelowIt) {
    Bench bench(cupRules);
    const Node& below = bench.addAt({0.8f, -0.8f});
    bench.addAt({0, 0});
    bench.finger.tap(Vec2{-2, 4});
    bench.finger.tap(below.worldPosition());
    EXPECT_EQ(&bench.tool->ActiveDecoration->node(), &below);
}

TEST(StickerTool, KeepsToysInTheirAreaAndCottonDecorationsUnderTheCeiling) {
    // The finger aims for (-2.5, 4.5) both times. Toys are held at x = -1.6, the other holder lets
    // the item through to -2.5, and both stop at a height of 2.2.
    for (const auto& [holder, x] : {std::pair("ToysHolder", -1.6f), std::pair("Cotton", -2.5f)}) {
        Bench bench(cottonRules, holder);
        Node& item = bench.addAt({0, 0});
        bench.finger.drag(item, item, {-2.5f, 4.5f}, 1);
        EXPECT_NEAR(item.worldPosition().x, x, 0.1);
        EXPECT_NEAR(item.worldPosition().y, 2.2, 0.03);
    }
}

TEST(BiteMask, BitesAreClippedAtEveryEdgeAndEatTheTreatUp) {
    Texture picture(200, 300);
    std::ranges::fill(picture.bytes(), 255);
    BiteMask mask({100, 150}, art::common::bites::small);
    mask.AlphaScale(picture);
    mask.load();
    ASSERT_EQ(mask.activePixelsCount, 100 * 150);

    // One bite beyond each edge: left, top, right and bottom. The last two miss by little, and
    // none may cost a pixel.
    for (IVec2 beyond : {IVec2{-500, 70}, {50, 900}, {132, 70}, {50, -33}}) mask.bite(beyond);
    EXPECT_EQ(mask.remaining(), 100 * 150);
    mask.bite({0, 75});
    EXPECT_EQ(mask.texCopy->pixel(15, 75).a, 0);
    // In a row-by-row image of width 100, x = -1 in row 75 is the same pixel as x = 99 in row 74,
    // which is where an unclipped bite would show.
    EXPECT_EQ(mask.texCopy->pixel(99, 74).a, 1) << "the bite wrapped round to the row before";

    // Thirty bites on a grid, with x from 0 to 100 in steps of 25 and y from 0 to 150 in steps of
    // 30.
    for (int i = 0; i < 5 * 6; ++i) mask.bite({i % 5 * 25, i / 5 * 30});
    EXPECT_TRUE(mask.lessLeftThan(0.005f));
}

} // namespace
} // namespace kitchen::test

/*
 * Checks the painting engine and its undo manager pixel by pixel, and then the demo scene built on
 * them. The Painting fixture uses a canvas on which one pixel equals one screen pixel, so touch
 * positions can be compared directly with pixel indices. Touches are reported to the stage and
 * take effect when a frame runs; the engine changes its pixel array and uploads it to the texture
 * that shown() reads. Strokes are recorded as steps together with their settings, and undo and
 * redo replay them.
 */
#include "painting/undo/paint_undo_manager.h"
#include "tests/engine/blank_stage.h"
#include "tests/painting/plain_painting.h"

namespace kitchen::test {
namespace {

using namespace Frostwick::Brushcraft;
using testing::ElementsAre;
using testing::SizeIs;
using enum Touch::Phase;

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

SharedTexture plainTexture(int width, int height, Color color) {
    auto made = std::make_shared<Texture>(width, height);
    PaintUtils::writePixels(Pixels(size_t(width * height), PaintUtils::toRgba(color)), *made);
    return made;
}

/// A white canvas of 256 by 128 pixels, each one pixel of the screen, with undo on.
class Painting : public BlankStage {
protected:
    Painting() {
        load([this](Node& top) {
            Node& node =
                top.addChild({.art = plainTexture(256, 128, white), .size = Vec2{256, 128}, .pivot = Vec2{0, 0}});
            engine = node.add<Brushcraft>();
            undo = node.add<PaintUndoManager>();
        });
        // These settings come before InitializeEverything, and the brush is chosen after it. The
        // closing frame lets the engine run once before a test touches it.
        engine->createCanvasMesh = engine->useLockArea = engine->drawEnabled = true;
        engine->paintLayerMask = defaultLayer;
        engine->InitializeEverything();
        engine->SetLineBrush(10, 0, red, nullptr, nullptr);
        app.frame();
    }

    // Half a pixel is added so that the touch lands in the middle of a pixel and not on its
    // border. This only reports; several fingers can be reported before one frame runs.
    void report(Touch::Phase phase, Vec2 at, int number = 0) {
        stage.input.report({number, phase, stage.screen.fromCanvas(at + 0.5f)});
    }
    void touch(Touch::Phase phase, Vec2 at, int number = 0) { report(phase, at, number), app.frame(); }
    // The extra frame after lifting lets the end of the stroke be dealt with before a test looks
    // at the result.
    void stroke(Vec2 from, Vec2 to) { touch(Began, from), touch(Moved, to), touch(Ended, to), app.frame(); }
    Color shown(int x, int y) const { return engine->tex->pixel(x, y); }

    Ref<Brushcraft> engine;
    Ref<PaintUndoManager> undo;
};

TEST_F(Painting, AStrokePaintsEachTimeItHasMovedABrushAndUploadsOnceAFrame) {
    engine->brushSize = 24;
    const int uploads = engine->tex->version();
    touch(Began, {30, 60});
    // Ten pixels a move with a brush of 24: at 40 and 50 the finger has gone too short a way from
    // 30, and at 60 it has gone 30, so it paints. The same happens from 60 to 90, and lifting adds
    // the rest up to 100.
    for (int x = 40; x <= 100; x += 10) touch(Moved, {x, 60});
    touch(Ended, {100, 60});

    ASSERT_THAT(undo->steps, SizeIs(1));
    std::vector<int> stops;
    for (Point point : undo->steps[0].drawCoordinates) stops.push_back(pixelAt(point).x);
    EXPECT_THAT(stops, ElementsAre(30, 60, 90, 100));
    // Four stops make four uploads, although the finger was reported nine times.
    EXPECT_EQ(engine->tex->version(), uploads + 4);
    // This pixel is about 26.6 from the stops at 30 and 60, beyond either disc, so only the line
    // joining them can have painted it.
    EXPECT_EQ(shown(45, 82), red);
    // The disc's edge is exclusive: 23 from the last stop is painted and 24 is not.
    EXPECT_EQ(shown(123, 60), red);
    EXPECT_EQ(shown(124, 60), white);
}

TEST_F(Painting, LeavingTheCanvasBreaksTheStrokeAndTheBrushShrinksBack) {
    engine->SetLineBrush(10, 3, red, plainTexture(8, 4, green), plainTexture(8, 4, blue));
    touch(Began, {30, 60});
    // The core reaches 10 + 3 = 13 and the edge 10 + 2 * 3 = 16. So 12 pixels out is green, 15 is
    // blue and 16 is untouched.
    EXPECT_EQ(shown(42, 60), green);
    EXPECT_EQ(shown(45, 60), blue);
    EXPECT_EQ(shown(46, 60), white);

    // A y of 300 lies off the canvas, which is 128 high. The finger comes back at 200 for one move
    // only, and nothing may join that point to the one at 30 or be painted there.
    touch(Moved, {30, 300}), touch(Moved, {200, 60}), touch(Moved, {200, 300}), touch(Ended, {200, 300});
    EXPECT_EQ(shown(120, 60), white);
    EXPECT_EQ(shown(200, 60), white);
    EXPECT_EQ(engine->brushSize, 10);
    EXPECT_THAT(undo->steps, SizeIs(0));
}

TEST_F(Painting, AnEdgedStrokeLaysItsPiecesInOrder) {
    for (const bool patterned : {false, true}) {
        engine->ClearImage();
        engine->SetLineBrush(6, 3, red, patterned ? plainTexture(8, 4, green) : nullptr, plainTexture(8, 4, blue));
        // Blending shows how often each disc is stamped.
        engine->useAdditiveColors = true;
        // A copy to paint on with the simple functions of plain_painting.h, pixel by pixel the
        // same as what the engine should produce. It is taken after the brush is set, so that it
        // includes the brush's bytes.
        Canvas c = *engine;
        const Pixels* core = patterned ? &c.patternBrushBytes : nullptr;
        const Pixels* edge = patterned ? &c.customBrushBytes : nullptr;
        // Radii follow from a brush of 6 with an edge of 3: 6 + 3 = 9 for the core and 6 + 2 * 3 =
        // 12 for the patterned edge. Line widths are twice that, 18 and 24.
        const auto coreDisc = [&](IVec2 at) { plain::disc(c, at.x, at.y, 9, core); };
        const auto edgeDisc = [&](IVec2 at) { plain::disc(c, at.x, at.y, patterned ? 12 : 9, edge); };
        const auto line = [&](IVec2 from, IVec2 to, int width, const Pixels* source) {
            plain::thickLine(c, from.x, from.y, to.x, to.y, width, source);
        };
        // What one counted move paints. The edge of the new and the previous piece goes down
        // before either core, so that no edge covers a core at the joint. The previous piece is
        // stamped again each time, which additive blending makes visible.
        const auto hold = [&](IVec2 older, IVec2 old, IVec2 now) {
            edgeDisc(now), line(old, now, 24, edge), line(older, old, 24, edge);
            line(older, old, 18, core), coreDisc(older);
            line(old, now, 18, core), coreDisc(now);
            touch(Moved, now);
        };

        const IVec2 first{30, 30}, second{70, 45}, third{60, 90}, rest{63, 93}, last{68, 95};
        edgeDisc(first), coreDisc(first), touch(Began, first);
        // `rest` is only about 4.2 from `third`, less than the brush size of 6, so that move
        // paints nothing. Its core disc appears when the finger lifts, along with those for
        // `last`.
        hold(first, first, second), hold(first, second, third), touch(Moved, rest);
        edgeDisc(last), coreDisc(rest), coreDisc(last), touch(Ended, last);
        EXPECT_TRUE(engine->pixels == c.pixels) << patterned;
    }
}

TEST_F(Painting, AFastFingerStampsTwice) {
    engine->multitouchEnabled = true;
    engine->SetVectorBrush(VectorBrush::Circle, 4, 4, red, nullptr, true, true, false, false);
    stroke({30, 60}, {90, 60});
    // One stamp halves the green of white from 255 to 127 and a second brings it to 63. The start
    // was stamped once and the end twice.
    EXPECT_EQ(engine->pixels[engine->indexOf(30, 60)].g, 127);
    EXPECT_EQ(engine->pixels[engine->indexOf(90, 60)].g, 63);
}

TEST_F(Painting, TheBitmapBrushStillPaintsOnACanvasOfAnotherSize) {
    engine->SetDrawingTexture(*plainTexture(64, 32, white));
    engine->SetBitmapBrush(plainTexture(3, 3, red), BrushProperties::Default, false, true, blue, false, false, nullptr);
    // The canvas of 64 by 32 fills the same 256 by 128 area, so screen position 42 falls on pixel
    // 10 (42 / 4 = 10.5).
    engine->ImmediateDraw(stage.sceneRoot().addChild({.at = {42, 42}}));
    EXPECT_EQ(shown(10, 10), blue);
}

TEST_F(Painting, EachFingerDrawsItsOwnLineAndTheTwentyFirstNone) {
    engine->multitouchEnabled = stage.input.multiTouch = true;
    const auto allThree = [&](Touch::Phase phase, int x) {
        // The three touches arrive in the same frame. Twenty fingers are followed, numbered 0 to
        // 19, so number 20 draws nothing.
        report(phase, {x, 20}, 0), report(phase, {x, 100}, 19), touch(phase, {x, 60}, 20);
    };
    allThree(Began, 20), allThree(Moved, 200), allThree(Ended, 200);
    EXPECT_EQ(shown(110, 20), red);
    EXPECT_EQ(shown(110, 100), red);
    EXPECT_EQ(shown(110, 60), white);

    const Pixels painted = engine->pixels;
    undo->UndoLastStep();
    EXPECT_EQ(shown(110, 20), white);
    undo->RedoLastStep();
    // Replaying must give back the picture exactly, not just something similar.
    EXPECT_TRUE(engine->pixels == painted);
}

TEST_F(Painting, UndoReplaysEveryKindOfStepInItsOwnSettings) {
    engine->multitouchEnabled = true;
    const SharedTexture pattern = plainTexture(3, 2, green);
    pattern->setPixel(1, 1, blue);
    const Action brushes[]{
        [&] { engine->SetBitmapBrush(plainTexture(9, 5, red), BrushProperties::Pattern, 0, 1, red, 0, 0, pattern); },
        [&] { engine->SetLineBrush(4, 0, green, nullptr, nullptr); },
        [&] { engine->SetFloodFIllBrush(blue, false); },
        [&] { engine->SetVectorBrush(VectorBrush::Rectangular, 10, 40, red, nullptr, 0, 1, 0, 0); },
    };
    std::vector<Pixels> history;
    for (const Action& takeBrush : brushes) {
        history.push_back(engine->pixels);
        takeBrush();
        // Columns 50, 100, 150 and 200 keep the strokes apart, so each brush changes pixels of its
        // own.
        const int x = 50 * int(history.size());
        stroke({x, 20}, {x, 100});
        ASSERT_FALSE(engine->pixels == history.back());
    }
    // `history.back()` is the picture from before the newest remaining step, so the pictures are
    // compared from last to first.
    for (; !history.empty(); history.pop_back()) {
        undo->UndoLastStep();
        EXPECT_TRUE(PaintUtils::pixelsOf(*engine->tex) == history.back()) << history.size();
    }
    // Undo replays steps with the brushes they were made with, and afterwards has to put back the
    // brush now in hand, here the last one chosen.
    EXPECT_EQ(engine->paintColor, PaintUtils::toRgba(red));
    EXPECT_EQ(engine->customBrushWidth, 40);
}

TEST_F(Painting, TheStacksKeepTheirRules) {
    undo->stackDepth = 2;
    for (int x : {30, 90, 150}) stroke({x, 20}, {x, 100});
    EXPECT_TRUE(undo->stackFull);
    undo->UndoLastStep();
    // With a depth of 2 and three strokes made, a single undo leaves only the stroke at 30.
    EXPECT_THAT((std::array{shown(30, 60), shown(90, 60), shown(150, 60)}), ElementsAre(red, white, white));

    // New work does not cancel the redo.
    stroke({210, 20}, {210, 100});
    undo->RedoLastStep();
    EXPECT_EQ(shown(90, 60), red);

    // Without a stored starting picture an undo must change nothing: the stroke at 90 stays and so
    // do the three steps.
    engine->undoPixels.clear();
    undo->UndoLastStep();
    EXPECT_EQ(shown(90, 60), red);
    EXPECT_THAT(undo->steps, SizeIs(3));
}

TEST_F(Painting, TheOtherPaintersKeepToTheLockArea) {
    // Stops the engine from painting by itself, so that only the calls made here leave a mark.
    engine->drawEnabled = false;
    engine->SetVectorBrush(VectorBrush::Rectangular, 128, 4, blue, nullptr, false, true, false, false);
    // The blue bar at x = 128 is as high as the canvas and cuts it in two. The lock area then
    // keeps a stroke to the half it began in.
    Tools::stampVector({128, 64}, VectorBrush::Rectangular, BrushProperties::Default, *engine);
    engine->SetVectorBrush(VectorBrush::Circle, 6, 6, red, nullptr, false, true, true, false);
    // MousePaint runs after each frame, and so sees the touches that stroke() has just reported.
    app.afterFrame = [&] { engine->MousePaint(); };
    stroke({20, 60}, {230, 60});
    // MousePaint works on the pixel array, so the texture has to be brought up to date before
    // shown() reads it.
    engine->UpdateTexture();
    EXPECT_EQ(shown(70, 60), red);
    EXPECT_EQ(shown(180, 60), white);
    EXPECT_TRUE(engine->IsRaycastInsideMask(stage.screen.fromCanvas({60, 100})));
    EXPECT_FALSE(engine->IsRaycastInsideMask(stage.screen.fromCanvas({200, 100})));

    for (int x : {60, 200}) engine->ImmediateDraw(stage.sceneRoot().addChild({.at = {x, 100}}));
    EXPECT_EQ(shown(60, 100), red);
    EXPECT_EQ(shown(200, 100), white);
}

TEST_F(Painting, SettingUpHardensAlphaAndKeepsTheShownPictureForClearing) {
    const SharedTexture picture = plainTexture(2, 1, blue.withAlpha(0.3f));
    picture->setPixel(1, 0, green.withAlpha(0));
    engine->SetDrawingTexture(*picture);
    // Alpha becomes all or nothing: 0.3 turns into 255, while a fully transparent pixel loses its
    // colour as well.
    const Pixels hardened{{0, 0, 255, 255}, {0, 0, 0, 0}};
    EXPECT_TRUE(engine->pixels == hardened);
    engine->ClearImage();
    // Clearing still goes back to the white picture from the earlier setup, not to the one just
    // handed in. Only InitializeEverything below makes that one the picture to clear to.
    EXPECT_EQ(shown(1, 0), white);

    engine->SetDrawingTexture(*picture);
    engine->SetLineBrush(7, 2, red, nullptr, nullptr);
    // The two calls above must log exactly one error, which is taken here.
    EXPECT_EQ(takeErrors(), 1u);
    engine->InitializeEverything();
    // Spoils a pixel, so that the comparison shows clearing really restores it.
    engine->pixels[0] = {};
    engine->ClearImage();
    EXPECT_TRUE(engine->pixels == hardened);
}

TEST(PaintUtils, BytesSurviveBeingColoursAndTexturesTurn) {
    for (int value = 0; value < 256; ++value) {
        const Rgba bytes{uint8_t(value), 1, 2, uint8_t(value)};
        ASSERT_EQ(PaintUtils::toRgba(PaintUtils::toColor(bytes)), bytes);
    }
    // 0.999 * 255 is about 254.7, so fractions are cut off rather than rounded.
    EXPECT_EQ(PaintUtils::toRgba({0.999f}).r, 254);

    const SharedTexture wide = plainTexture(4, 2, red);
    wide->setPixel(2, 1, blue);
    const SharedTexture turned = PaintUtils::RotateTexture(*wide, 90);
    EXPECT_EQ(turned->pixel(2, 0), blue);
    // A corner of the turned picture that nothing was turned into stays transparent.
    EXPECT_EQ(turned->pixel(0, 0).a, 0);
}

class PaintDemo : public testing::Test {
protected:
    PaintDemo() {
        app.open("PaintDemo");
        app.run(2);
        engine = app.stage.get("PaintEngine").get<Brushcraft>();
        // A copy of the untouched picture, taken after the run so that the engine is set up by
        // then. isBlank() compares against it.
        blank = engine->pixels;
    }
    ~PaintDemo() override { EXPECT_THAT(app.errors, testing::IsEmpty()); }

    void dab() {
        const Vec2 middle = engine->node().worldPosition();
        finger.press(middle), finger.moveTo(middle + 1.0f, 0.1f), finger.lift();
    }
    bool isBlank() const { return engine->pixels == blank; }

    TestApp app;
    Finger finger{app};
    Ref<Brushcraft> engine;
    Pixels blank;
};

TEST_F(PaintDemo, EveryBrushPaintsAndUndoTakesItBack) {
    // Each brush is undone before the next is taken, so they all start from the blank picture. The
    // Redo after the loop can thus only bring back the last one.
    for (const char* brush : {"Brush", "Dots", "Stripes", "Fill", "Wide bar", "Tall bar", "Line", "Dotty line"}) {
        ASSERT_TRUE(finger.tap(brush));
        dab();
        EXPECT_FALSE(isBlank()) << brush;
        finger.tap("Undo");
        EXPECT_TRUE(isBlank()) << brush;
    }
    finger.tap("Redo");
    EXPECT_FALSE(isBlank());
}

TEST_F(PaintDemo, TheOtherKeysWork) {
    finger.tap("Lock"), dab();
    ASSERT_FALSE(isBlank());
    // Makes sure the mask has open pixels, since the next check would say little about a mask
    // without them. That check allows changes in unlocked pixels and nowhere else.
    EXPECT_GT(std::ranges::count(engine->lockMaskPixels, Canvas::unlocked), 0);
    for (size_t i = 0; i < blank.size(); ++i) ASSERT_TRUE(engine->isUnlocked(i) || engine->pixels[i] == blank[i]);
    finger.tap("Reset");
    EXPECT_TRUE(isBlank());

    finger.tap("Fingers");
    EXPECT_FALSE(engine->multitouchEnabled);
    finger.tap("Photo");
    // Loading the photo replaces the picture, so the canvas differs from the blank one with no
    // stroke made.
    EXPECT_FALSE(isBlank());
    finger.tap("Rotate");
    EXPECT_TRUE(app.stage.get("Display").image().sprite().texture());
}

} // namespace
} // namespace kitchen::test

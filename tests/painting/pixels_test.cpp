/*
 * Runs the brushes and fills on canvases built from seeded random numbers and compares the result,
 * pixel for pixel, with the slow forms in plain_painting.h. The seeds are fixed, so the round
 * number in a failure message is enough to reach the same canvas again. Smaller tests pin a few
 * shapes as text, compare the allocation count around the brushes, check which fill the settings
 * choose, and pass points, sizes and buffers that don't fit together.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/random.h"
#include "painting/pixels/bitmap_brushes_tools.h"
#include "painting/pixels/flood_fill_tools.h"
#include "painting/pixels/vector_brushes_tools.h"
#include "tests/painting/plain_painting.h"
#include "tests/support/allocations.h"

namespace kitchen::test {
namespace {

using namespace Frostwick::Brushcraft;
using namespace Tools::FloodFillTools;
using namespace Tools::VectorBrushesTools;
namespace bitmaps = Tools::BitmapBrushesTools;

// The order matters: the queue test takes entry `round % 9` both here and in its `rules`, so a
// fill and its rule must share an index.
constexpr Fill allFills[]{FloodFill,
                          FloodFillWithTreshold,
                          FloodFillAutoMaskWithThreshold,
                          FloodFillMaskOnly,
                          FloodFillMaskOnlyWithThreshold,
                          LockAreaFill,
                          LockAreaFillMaskOnly,
                          LockAreaFillWithThresholdMaskOnly,
                          LockMaskFillWithThreshold};

/// Few colours, one of them common, so that regions are large and ragged and the threshold's edges are met.
Canvas randomCanvas(Random& dice) {
    constexpr uint8_t levels[]{0, 0, 126, 127, 255};
    const auto level = [&] { return levels[dice.range(0, 5)]; };
    Pixels palette{{0, 0, 0, 255}, {0, 0, 0, 0}};
    while (palette.size() < 6) palette.push_back({level(), level(), level(), level()});
    const auto any = [&] { return palette[size_t(dice.range(0, 6))]; };
    const auto scatter = [&](int count, Rgba common, float share) {
        Pixels made(size_t(count), common);
        for (Rgba& pixel : made) pixel = dice.chance(share) ? common : any();
        return made;
    };
    const auto flip = [&] { return dice.chance(0.5f); };

    Canvas c;
    c.texWidth = c.maskWidth = dice.range(1, 40);
    c.texHeight = c.maskHeight = dice.range(1, 28);
    const int area = c.texWidth * c.texHeight;
    c.pixels = scatter(area, any(), dice.between(0.4f, 1));
    c.maskPixels = scatter(area, any(), dice.between(0.4f, 1));
    // `put` paints a locked canvas only where the mask's red is 1, which no palette colour has, so
    // the pixels drawn from the palette here are closed.
    c.lockMaskPixels = scatter(area, Canvas::unlocked, 0.7f);
    c.customBrushWidth = dice.range(0, 12), c.customBrushHeight = dice.range(0, 12);
    // From 1 to 129 pixels against a brush of up to 11 by 11, so the bytes may run out early or be
    // left over. They are not empty, as `texel` divides by their number.
    c.customBrushBytes = scatter(dice.range(1, 130), {}, 0);
    c.customPatternWidth = dice.range(1, 9), c.customPatternHeight = dice.range(1, 9);
    c.patternBrushBytes = scatter(c.customPatternWidth * c.customPatternHeight, {}, 0);
    // The threshold becomes 0, 1, 126, 127, 128 or 255, and 255 + 1 wraps to 0. Levels differ by
    // such amounts, 126 from 127 by 1 and 127 from 255 by 128, so tolerances often fall right on a
    // difference or one beside it.
    c.paintColor = any(), c.clearColor = any(), c.paintThreshold = uint8_t(level() + flip());
    c.brushSize = dice.range(-1, 18), c.brushAlphaStrength = dice.between(-0.2f, 1.5f);
    c.brushMode = BrushProperties(dice.range(0, 4));
    c.useAdditiveColors = flip(), c.useLockArea = flip(), c.canDrawOnBlack = flip(), c.useCustomBrushAlpha = flip();
    return c;
}

Canvas blankCanvas(int width, int height) {
    return {
        .texWidth = width, .texHeight = height, .pixels = Pixels(size_t(width * height)), .useAdditiveColors = false};
}

/// The rows from the bottom up, with '#' for paint.
std::string drawing(const Canvas& c) {
    std::string text;
    for (int y = 0; y < c.texHeight; ++y, text += ' ')
        for (int x = 0; x < c.texWidth; ++x) text += c.pixels[c.indexOf(x, y)] == c.paintColor ? '#' : '.';
    return text;
}

void stampEverything(Canvas& c, int x, int y, Point from, Point to) {
    for (auto stamp : {DrawCircle, DrawPatternCircle, DrawRectangle, DrawPatternRectangle, bitmaps::DrawCustomBrush2})
        stamp(x, y, c);
    for (auto row : {DrawLine, DrawLineWithPattern, DrawLineWithVectorBrush, bitmaps::DrawLineWithBrush})
        row(from, to, c);
    bitmaps::DrawPatternCircle(x, y, c.customBrushBytes, c.brushSize, c);
    for (bool isPattern : {false, true})
        bitmaps::DrawLineBrush(from, to, c.brushSize, isPattern, c.customBrushBytes, c);
}

TEST(Rasterisers, MatchTheirPlainForms) {
    Random dice(1);
    for (int round = 0; round < 4000; ++round) {
        Canvas fast = randomCanvas(dice), slow = fast;
        const int x = dice.range(-8, 48), y = dice.range(-8, 36), x1 = dice.range(-8, 48), y1 = dice.range(-8, 36);
        const int size = dice.range(-1, 14);
        const Pixels *pattern = &slow.patternBrushBytes, *edge = &slow.customBrushBytes;
        switch (round % 8) {
        case 0: DrawCircle(x, y, fast), plain::disc(slow, x, y, slow.brushSize, nullptr); break;
        case 1: DrawPatternCircle(x, y, fast), plain::disc(slow, x, y, slow.brushSize, pattern); break;
        case 2: bitmaps::DrawPatternCircle(x, y, *edge, size, fast), plain::disc(slow, x, y, size, edge); break;
        case 3: DrawRectangle(x, y, fast), plain::rectangle(slow, x, y, nullptr); break;
        case 4: DrawPatternRectangle(x, y, fast), plain::rectangle(slow, x, y, pattern); break;
        case 5: bitmaps::DrawCustomBrush2(x, y, fast), plain::bitmap(slow, x, y); break;
        // Remainders 6 and 7 come here; `round % 2` is then 0 and 1, which gives one plain line
        // and one patterned line in eight rounds.
        default:
            bitmaps::DrawLineBrush({x, y}, {x1, y1}, size, round % 2, *edge, fast);
            plain::thickLine(slow, x, y, x1, y1, size, round % 2 ? edge : nullptr);
        }
        ASSERT_TRUE(fast.pixels == slow.pixels) << "round " << round;
    }
}

TEST(Rasterisers, DrawTheKnownShapes) {
    const auto drawn = [](int brushSize, auto draw) {
        Canvas c = blankCanvas(8, 3);
        c.brushSize = brushSize, c.customBrushWidth = 2, c.customBrushHeight = 4;
        draw(c);
        return drawing(c);
    };
    // Offsets count only while dx * dx + dy * dy < 4: (1, 1) gives 2 and is in, (2, 0) gives 4 and
    // is out, so radius 2 leaves a 3 by 3 block.
    EXPECT_EQ(drawn(2, [](Canvas& c) { DrawCircle(2, 1, c); }), ".###.... .###.... .###.... ");
    EXPECT_EQ(drawn(2, [](Canvas& c) { DrawCircle(-1, 3, c); }), "........ ........ #....... ");
    EXPECT_EQ(drawn(1, [](Canvas& c) { DrawLine({0.9f, 0}, {7, 2}, c); }), "##...... ..####.. ......## ");
    EXPECT_EQ(drawn(2, [](Canvas& c) { DrawLine({0, -1}, {4, -1}, c); }), "#####... ........ ........ ");
    EXPECT_EQ(drawn(0, [](Canvas& c) { DrawLineWithVectorBrush({1, 0}, {5, 0}, c); }), ".####... .####... ........ ");
    // Columns 0 and 7 stay empty because the line steps before it paints and stops one short of
    // its end.
    EXPECT_EQ(drawn(0,
                    [](Canvas& c) {
                        bitmaps::DrawLineBrush({0, 0}, {7, 0}, 4, false, {}, c);
                    }),
              ".######. .######. ........ ");
}

TEST(Rasterisers, AllocateNothing) {
    if (!countsAllocations) GTEST_SKIP() << "this build does not count allocations";
    Random dice(2);
    for (int round = 0; round < 50; ++round) {
        Canvas c = randomCanvas(dice);
        const size_t before = allocations();
        // The canvas has just allocated its buffers, so a count of zero would mean that nothing is
        // being counted and the comparison below would prove nothing.
        ASSERT_GT(before, 0u);
        stampEverything(c, 9, 9, {-3, 2}, {30, 20});
        ASSERT_EQ(allocations(), before);
    }
}

TEST(Fills, MatchAQueueOfSinglePixels) {
    Random dice(3);
    for (int round = 0; round < 5400; ++round) {
        Canvas fast = randomCanvas(dice), c = fast;
        const int x = dice.range(0, c.texWidth), y = dice.range(0, c.texHeight);
        const Rgba paint = c.paintColor, seed = c.pixels[c.indexOf(x, y)], maskSeed = c.maskPixels[c.indexOf(x, y)];
        const int t = c.paintThreshold;
        // Each channel may match either colour by itself. With tolerance 0 between (0, 0, 0, 255)
        // and (255, 255, 0, 255), the pixel (255, 0, 0, 255) joins though it equals neither: red
        // matches the second, green the first.
        const auto within = [](int tolerance, Rgba one, Rgba other) {
            return [=](Rgba p) {
                return std::ranges::all_of(std::array{&Rgba::r, &Rgba::g, &Rgba::b, &Rgba::a}, [&](auto channel) {
                    return std::min(std::abs(p.*channel - one.*channel), std::abs(p.*channel - other.*channel)) <=
                           tolerance;
                });
            };
        };
        // The paint's alpha is borrowed so that only red, green and blue decide whether a pixel is
        // already painted. At t = 127 with red paint (255, 0, 0, 255), (0, 127, 0, 0) joins and
        // (255, 0, 0, 0) does not.
        const auto light = [&](Rgba p) {
            return std::max({p.r, p.g, p.b}) >= t && Rgba{p.r, p.g, p.b, paint.a} != paint;
        };
        const bool any = c.canDrawOnBlack, free = any || !seed.isOpaqueBlack(),
                   maskFree = any || !maskSeed.isOpaqueBlack();
        // In Pattern mode the third rule starts even on a seed that already has the paint colour;
        // `plain::fill` tests the neighbours first, so it can still spread from there.
        const bool patterned = c.brushMode == BrushProperties::Pattern;
        const struct {
            bool starts;
            // Refers to the live buffer, so `joins` sees paint as it lands. A rule that paints
            // without locking relies on this to end: its `joins` must refuse the paint colour, or
            // pixels would be queued again and again.
            const Pixels& source;
            bool paints, locks;
            std::function<bool(Rgba)> joins;
        } rules[]{
            {free && seed != paint, c.pixels, true, false, within(0, seed, seed)},
            {free && seed != paint, c.pixels, true, true, within(t, seed, seed)},
            {free && (seed != paint || patterned), c.pixels, true, false, light},
            {any || maskSeed.a != 0, c.maskPixels, true, true, within(0, maskSeed, maskSeed)},
            {(any || maskSeed.a == 0) && maskSeed != paint, c.maskPixels, true, true, within(t, maskSeed, maskSeed)},
            {free, c.pixels, false, true, within(0, seed, paint)},
            {maskFree, c.maskPixels, false, true, within(0, maskSeed, paint)},
            {maskFree, c.maskPixels, false, true, within(t, maskSeed, maskSeed)},
            {free, c.pixels, false, true, within(t, seed, paint)},
        };
        const auto& rule = rules[round % 9];
        if (rule.starts) plain::fill(c, x, y, rule.source, rule.paints, rule.locks, rule.joins);
        allFills[round % 9](x, y, fast);
        ASSERT_TRUE(fast.pixels == c.pixels) << "round " << round;
        // The lock fills leave the pixels as they are, so only this comparison can tell which
        // pixels they reached.
        ASSERT_TRUE(fast.lockMaskPixels == c.lockMaskPixels) << "round " << round;
    }
}

TEST(Fills, AreChosenByTheSettingsAndNameThemselves) {
    constexpr struct {
        bool threshold, maskOnly;
        std::string_view paints, locks;
    } choices[]{
        {false, false, "FloodFill", "LockAreaFill"},
        {false, true, "FloodFillMaskOnly", "LockAreaFillMaskOnly"},
        {true, false, "FloodFillWithThreshold", "LockMaskFillWithTreshold"},
        {true, true, "FloodFillMaskOnlyWithThreshold", "LockAreaFillWithThresholdMaskOnly"},
    };
    static std::string logged;
    for (const auto& [threshold, maskOnly, paints, locks] : choices) {
        Canvas c{.useMaskLayerOnly = maskOnly, .useThreshold = threshold};
        c.trace = [](std::string_view line) { logged = line; };
        paintFillFor(c)(0, 0, c);
        EXPECT_EQ(logged, paints);
        lockFillFor(c)(0, 0, c);
        EXPECT_EQ(logged, locks);
        // Set on top of each pair, so the smart fill has to win over both other settings.
        c.useSmartFloodFill = true;
        EXPECT_EQ(paintFillFor(c), FloodFillAutoMaskWithThreshold);
    }
}

TEST(BadInput, LeavesTheCanvasAlone) {
    Canvas c = blankCanvas(6, 4);
    const Pixels before = c.pixels;
    c.customBrushWidth = c.customBrushHeight = 2;
    c.customBrushBytes.assign(4, c.paintColor);
    for (Fill fill : allFills) fill(-1, 0, c), fill(0, 4, c);

    // No pattern.
    DrawPatternCircle(2, 2, c), DrawPatternRectangle(2, 2, c);
    bitmaps::DrawLineBrush({0, 0}, {5, 3}, 2, true, c.customBrushBytes, c);
    // No lock mask.
    bitmaps::DrawCustomBrush2(2, 2, c);
    // With the lock on and no mask to read, the circle has to paint nothing rather than
    // everything.
    c.useLockArea = true;
    DrawCircle(2, 2, c);
    // A mask with as many pixels, in another shape.
    c.maskWidth = 4, c.maskHeight = 6, c.maskPixels = before;
    // 4 by 6 and 6 by 4 both make 24 pixels, so a check of the buffer's size alone would let these
    // through.
    FloodFillMaskOnly(1, 1, c), FloodFillMaskOnlyWithThreshold(1, 1, c), LockAreaFillMaskOnly(1, 1, c);

    EXPECT_TRUE(c.pixels == before);
    EXPECT_TRUE(c.lockMaskPixels.empty());
}

/// It is the sanitizers that watch this one.
TEST(BadInput, NeverReachesOutsideABuffer) {
    Random dice(4);
    // About one value in five is an extreme, where adding or subtracting even a small offset in
    // int could overflow.
    const auto wild = [&] { return dice.chance(0.8f) ? dice.range(-60, 60) : dice.chance(0.5f) ? INT_MAX : INT_MIN; };
    for (int round = 0; round < 1500; ++round) {
        Canvas c = randomCanvas(dice);
        const size_t area = c.pixels.size();
        for (Pixels* buffer : {&c.lockMaskPixels, &c.customBrushBytes, &c.patternBrushBytes})
            if (dice.chance(0.3f)) *buffer = Pixels(size_t(dice.range(0, 3) * dice.range(0, 40)));
        for (int* size :
             {&c.brushSize, &c.customBrushWidth, &c.customBrushHeight, &c.customPatternWidth, &c.customPatternHeight})
            if (dice.chance(0.3f)) *size = wild();
        if (dice.chance(0.3f)) c.maskPixels = Pixels(size_t((c.maskWidth = dice.range(0, 40)) * c.maskHeight));
        // Reaches 4, one past the four modes that `plain::bitmap` can index.
        c.brushMode = BrushProperties(dice.range(0, 5));

        const Point from = dice.inside({-30, -30, 90, 90}), to = dice.inside({-30, -30, 90, 90});
        stampEverything(c, wild(), wild(), from, to);
        for (Fill fill : allFills) fill(dice.chance(0.9f) ? dice.range(-1, 20) : wild(), dice.range(-1, 15), c);
        // Runs in rounds 0 and 750. NaN, infinity and 1e30 have no int value, so converting them
        // unchecked would be undefined.
        if (round % 750 == 0) bitmaps::DrawLineBrush({NAN, 3}, {1e30f, -INFINITY}, 4, false, {}, c);
        ASSERT_EQ(c.pixels.size(), area);
    }
}

} // namespace
} // namespace kitchen::test

/*
 * Draws small scenes and checks single pixels, cut-out pictures, whole screenshots and the number
 * of draw calls. Tests add nodes of known colour under the root and read back a colour at a canvas
 * position, or a pixel of a capture. Sizes and positions are chosen so that each checked point
 * separates one rule from the others, so moving a node means working out its points again.
 */
#include "baked/art/ui/effects.h"
#include "baked/art/ui/panels.h"
#include "baked/art/ui/rooms.h"
#include "engine/render/renderer.h"
#include "shell/capture/capture_rig.h"
#include "tests/engine/blank_stage.h"

namespace kitchen::test {
namespace {

constexpr Color red{1, 0, 0}, blue{0, 0, 1}, clear{0, 0, 0, 0};

// Allows 0.03 on each channel, about 8 steps of 255. Alpha and colour are both compared, so a
// pixel matches `clear` only if its colour is near black as well.
MATCHER_P(Is, color, "") {
    *result_listener << fmt::format("which is {} {} {} {}", arg.r, arg.g, arg.b, arg.a);
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b),
                     std::abs(arg.a - color.a)}) < 0.03f;
}

/// The screen has one pixel to the unit.
class Rendering : public BlankStage {
protected:
    /// The capture's pixel at a canvas position.
    Color seenAt(Vec2 point) {
        // Renders anew on each call, so a change made between two calls can show in the second.
        return stage.renderer().capture({}, stage.screen.fromCanvas(point), {1, 1}).pixel(0, 0);
    }
    static Node& square(Node& parent, Color color, float side = 400) {
        return parent.addChild({.art = solid, .size = Vec2(side), .tint = color});
    }
};

TEST_F(Rendering, MasksAndClipsNestAndEndWithTheirNode) {
    Node& clip = root.addChild({.at = {0, 50}, .size = Vec2{400, 200}, .clip = Clipping::Rectangle});
    // The clip spans y from -50 to 150, and the disc, moved back by -50, is centred on the canvas
    // with a radius of 108. So (90, 90), 127 from the centre, is inside the clip but outside the
    // disc, and (20, -70) is the reverse.
    Node& disc =
        clip.addChild({.art = art::ui::effects::dot, .at = {0, -50}, .size = Vec2(216), .clip = Clipping::HiddenMask});
    Image& inside = square(disc, red).image();
    inside.alphaTexture = std::make_shared<Texture>(2, 1, Texture::Format::Alpha);
    inside.alphaTexture->smooth = false;
    inside.alphaTexture->setPixel(1, 0, white);
    // Lies outside both the clip and the disc, and comes after them in the tree: it shows only if
    // their masking has ended.
    square(root, blue, 20).position = {300, -300};

    EXPECT_THAT(seenAt({50, 20}), Is(red));
    EXPECT_THAT(seenAt({90, 90}), Is(clear)) << "outside the disc";
    EXPECT_THAT(seenAt({20, -70}), Is(clear)) << "below the clip";
    EXPECT_THAT(seenAt({-50, 20}), Is(clear)) << "where the alpha texture is clear";
    EXPECT_THAT(seenAt({300, -300}), Is(blue));

    inside.alphaTexture->setPixel(0, 0, white);
    inside.alphaTexture->apply();
    EXPECT_THAT(seenAt({-50, 20}), Is(red));
}

TEST_F(Rendering, ACaptureHasStraightAlphaAndNoDarkFringe) {
    const CaptureRig rig = CaptureRig::addTo(root);
    Node& glow =
        rig.canvas2->addChild({.art = art::ui::effects::glow, .at = {0, 200}, .tint = rgb(0xFF8000), .alpha = 0.5f});
    const auto picture = rig.cutOut(glow, {});
    ASSERT_EQ(picture->width(), 128);
    // With straight alpha the colour stays at full strength while alpha is half; premultiplied,
    // red would read 0.5 here.
    EXPECT_THAT(picture->pixel(64, 64), Is(rgb(0xFF8000, 0.5f)));
    // 44 pixels from the centre, where the glow is faint. Its colour must still be the full tint,
    // or the picture would get a dark edge when it is drawn over something else.
    const Color rim = picture->pixel(64, 108);
    EXPECT_LT(rim.a, 0.2f);
    EXPECT_THAT(rim.withAlpha(1), Is(rgb(0xFF8000)));

    const auto hard = rig.cutOut(glow, {.hardAlpha = true});
    EXPECT_THAT(hard->pixel(64, 108), Is(rgb(0xFF8000)));
    EXPECT_EQ(hard->pixel(64, 122).a, 0);
}

TEST_F(Rendering, TexturesAreUprightAndFillAndAspectAreKept) {
    auto texture = std::make_shared<Texture>(1, 2);
    texture->smooth = false;
    texture->setPixel(0, 0, red);
    texture->setPixel(0, 1, blue);
    Image& image = root.addChild({.art = texture, .size = Vec2(400), .keepAspect = true}).image();
    image.fillFrom = Image::Side::Bottom;
    image.fillAmount = 0.75f;
    // Kept in aspect, the picture is 200 by 400, and three quarters of it from the bottom reach y
    // = 100. So y = 150 is unfilled, and x = 150 is beside the picture. Row 0 of the texture is
    // the lower one.
    EXPECT_THAT(seenAt({0, -150}), Is(red));
    EXPECT_THAT(seenAt({0, 50}), Is(blue));
    EXPECT_THAT(seenAt({0, 150}), Is(clear));
    EXPECT_THAT(seenAt({150, -150}), Is(clear));
}

TEST_F(Rendering, LeavingOutWhatIsHiddenChangesNoPixel) {
    root.addChild({.art = art::ui::rooms::parlour}).scale.x = -1;
    root.addChild({.art = solid, .anchor = anchor::fill, .tint = blue.withAlpha(0.5f)});
    Node& boards = root.addChild();
    // The fractions put the edges of the boards between pixels, where leaving out too much would
    // show.
    for (Vec2 at : {Vec2{-100.3f, 200.5f}, {130.5f, -40.1f}})
        boards.addChild({.art = art::ui::panels::board, .at = at, .size = Vec2{500, 600}});
    const Texture culled = stage.renderer().screenshot();
    // Short of solid by less than a byte can show, they hide nothing.
    boards.alpha = 0.9999f;
    const Texture whole = stage.renderer().screenshot();

    int worst = 0;
    for (size_t i = 0; i < whole.bytes().size(); ++i)
        worst = std::max(worst, std::abs(whole.bytes()[i] - culled.bytes()[i]));
    EXPECT_LE(worst, 2);
}

TEST_F(Rendering, SmallPicturesShareOneCallAndBatchingKeepsTheOrder) {
    for (int i = 0; i < 500; ++i) root.addChild({.art = art::ui::effects::confetti[size_t(i % 5)], .at = {i, 300}});
    stage.renderer().screenshot();
    // The 500 pieces use five different pictures, so these have to go into the same call.
    EXPECT_EQ(stage.renderer().lastDrawCalls(), 1);

    auto between = std::make_shared<Texture>(1, 1);
    between->setPixel(0, 0, blue);
    // Red and white share their art, with another texture between them. If white were drawn
    // together with red, blue would cover it.
    square(root, red);
    root.addChild({.art = between, .size = Vec2(200)});
    square(root, white, 100);
    const Texture picture = stage.renderer().screenshot();
    // The centre of the screen of 1050 by 1400. The next point is 75 to the right, past the white
    // square's edge at 50 but within the blue one's at 100.
    EXPECT_THAT(picture.pixel(525, 700), Is(white));
    EXPECT_THAT(picture.pixel(600, 700), Is(blue));
}

} // namespace
} // namespace kitchen::test

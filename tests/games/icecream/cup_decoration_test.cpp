/*
 * Plays the cup decoration scene with a simulated finger and judges it by the picture it leaves in
 * the shared game data. Each test opens the scene, picks patterns or stickers by button name, and
 * either finishes the cup or drags the sticker about. A picture of an undecorated cup serves as
 * the measure, so the checks are shares of changed pixels rather than stored images.
 */
#include <gmock/gmock.h>

#include "engine/render/texture.h"
#include "games/icecream/cup_decoration/cup_decoration_scene.h"
#include "shell/state/icecream_data.h"
#include "tests/support/finger.h"

namespace kitchen::test {
namespace {

struct CupDecoration : testing::Test {
    /// A pixel to a canvas unit.
    TestApp app{{.size = {788, 1400}}};
    Finger finger{app};

    void visit() {
        app.open("CupDecoration");
        app.run(2.5f);
    }
    void choose(std::string_view button, int item) {
        ASSERT_TRUE(finger.tap(button));
        app.run(0.8f);
        ASSERT_TRUE(finger.tap(fmt::format("Item{}", item)));
        app.run(0.8f);
    }
    Node& sticker() { return app.stage.get("Sticker"); }
    // Returns a Texture by value, because a later visit puts its own picture into the shared data
    // while the tests still compare the earlier ones.
    Texture finish() {
        finger.tap("ButtonNext");
        EXPECT_TRUE(app.runUntilScene("CutFruit", 4));
        EXPECT_THAT(app.errors, testing::IsEmpty());
        return *app.stage.shared<Icecream::GameData>().FinishedCupSprite.texture();
    }
};

TEST_F(CupDecoration, ThePictureShowsWhatWasChosenAndNothingThatReplayTookOff) {
    constexpr int stripes = 1, heart = 1;
    visit();
    EXPECT_EQ(app.stage.shared<Icecream::GameData>().gameNo, 5);
    EXPECT_THAT(app.host.calls, testing::ElementsAre("InitNativeBanner true"));
    const Texture plain = finish();
    // Walks the plain picture's width and height, so the other picture must be at least that
    // large. The result runs from 0 for identical pictures to 1 when each pixel differs.
    const auto changedShare = [&](const Texture& picture) {
        int changed = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) changed += picture.pixel(x, y) != plain.pixel(x, y);
        return float(changed) / float(plain.width() * plain.height());
    };

    visit();
    choose("ButtonPatterns", stripes);
    choose("ButtonStickers", heart);
    finger.tap("ButtonReplay");
    EXPECT_EQ(changedShare(finish()), 0);

    visit();
    // Replay on an untouched cup must leave the pattern buttons working.
    finger.tap("ButtonReplay");
    choose("ButtonPatterns", stripes);
    const Texture striped = finish();
    EXPECT_GT(changedShare(striped), 0.4f);
    // The corner stays transparent, which shows that the pattern is cut to the cup's outline.
    EXPECT_EQ(striped.pixel(5, 5).a, 0);

    // Still selected, so that its frame would show if it were captured.
    visit();
    choose("ButtonStickers", heart);
    // The sticker's position counts from the middle of the cup, a pixel's from the picture's
    // corner, hence the added halves: in a picture 400 wide, a sticker at x 50 is looked up at
    // 250.
    const IVec2 at = sticker().position + Vec2{plain.width() / 2, plain.height() / 2 + 20};
    const Texture stuck = finish();
    EXPECT_LT(stuck.pixel(at.x, at.y).g, 0.6f);
    EXPECT_LT(changedShare(stuck), 0.07f);
}

TEST_F(CupDecoration, AStickerCannotBeDraggedOffTheCup) {
    visit();
    choose("ButtonStickers", 0);
    const Rect cup = app.stage.get("CupMask").rect();
    for (const Vec2 away : {Vec2{0, 4}, {2.7f, -1}, {0, -4.8f}, {-2.7f, -1}}) {
        ASSERT_TRUE(finger.drag(sticker(), sticker(), away));
        EXPECT_TRUE(cup.grown(-40).contains(sticker().position));
        // Proves that the drag really moved the sticker; one that stayed near the middle would
        // pass the check above.
        EXPECT_GT(length(sticker().position), 110);
    }
}

} // namespace
} // namespace kitchen::test

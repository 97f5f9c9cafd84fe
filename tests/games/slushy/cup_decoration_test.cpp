/*
 * Drives the cup-painting scene with a simulated finger and checks what paint survives and what
 * picture is handed on. The fixture opens the scene and lets it run before the first tap, and its
 * destructor fails a test that left errors in the app. Paint goes on in a pop-up, is kept by
 * accepting it, and reaches the shared game record when Next is tapped.
 */
#include <gmock/gmock.h>

#include "games/slushy/cup_decoration/cup_decoration_scene.h"
#include "tests/support/finger.h"

namespace kitchen::test {
namespace {

using Frostwick::CupDecorationScene;

class SlushyCup : public testing::Test {
protected:
    SlushyCup() {
        app.open("CupDecoration1");
        app.run(2.5f);
    }
    ~SlushyCup() override { EXPECT_THAT(app.errors, testing::IsEmpty()); }

    // A tap that finds nothing fails the test by name but does not stop it. The run afterwards
    // gives the scene time to react before the next tap.
    void tap(std::string_view name) {
        EXPECT_TRUE(finger.tap(name)) << name;
        app.run(0.7f);
    }
    /// Opens the pop-up and draws a level line through the middle, from one side of the canvas to the other.
    void paintAcross() {
        tap("ButtonPaint");
        tap("ButtonColor7");
        const Vec2 middle = scene().paintEngine->node().worldPosition();
        finger.press(middle - Vec2{2.1f, 0}), finger.moveTo(middle + Vec2{2.1f, 0}), finger.lift();
    }
    const CupDecorationScene& scene() { return app.controller<CupDecorationScene>(); }
    bool cupIsPainted() { return scene().paintedTex->sprite().texture()->pixel(256, 256).a > 0; }

    TestApp app{{.appId = "a.vivo"}};
    // Built from `app`, so it has to be declared after it.
    Finger finger{app};
};

TEST_F(SlushyCup, TheCapturedPictureHasThePaintOnTheBodyAlone) {
    paintAcross();
    tap("ButtonAccept");
    // Drops the host calls made so far, so that the check below sees only what Next causes.
    app.host.calls.clear();
    tap("ButtonNext");
    EXPECT_THAT(app.host.calls, testing::ElementsAre("ShowInt 1"));

    const Texture& picture = *app.stage.shared<Frostwick::GameData>().FinishedCupSprite.texture();
    const auto at = [&](float x, float y) {
        return picture.pixel(int(x * float(picture.width())), int(y * float(picture.height())));
    };
    // Button names count from one and the list from zero, so ButtonColor7 is entry 6.
    EXPECT_EQ(at(0.5f, 0.5f), scene().paintingColors[6]);
    EXPECT_LT(at(0.5f, 0.7f).a, 0.4f) << "the slush must show through";
    EXPECT_EQ(at(0.07f, 0.5f).a + at(0.93f, 0.5f).a, 0);
    EXPECT_TRUE(app.runUntilScene("SelectFlavor1"));
}

TEST_F(SlushyCup, OnlyAcceptingKeepsThePaint) {
    const Action wipes[]{
        [&] { tap("ButtonReplay"); },
        [&] { paintAcross(), tap("ButtonClose"); },
        [&] { tap("ButtonPaint"); },
    };
    for (const Action& wipe : wipes) {
        paintAcross();
        tap("ButtonAccept");
        ASSERT_TRUE(cupIsPainted());
        wipe();
        EXPECT_FALSE(cupIsPainted());
        // Drawing has to be on exactly while the pop-up is open, whichever way the paint was
        // wiped.
        EXPECT_EQ(scene().paintEngine->drawEnabled, scene().PopUpFingerPainting->active());
    }
}

} // namespace
} // namespace kitchen::test

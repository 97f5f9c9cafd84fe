/*
 * Runs a selection strip and a decoration menu in one scene and checks how they scroll over time
 * and what they report. Choices travel as messages to a Listener on the camera, which notes the
 * item numbers, counted from 1.
 */
#include "common/strips/strips.h"

#include <gmock/gmock.h>

#include "baked/art/common/patterns.h"
#include "baked/art/common/stickers.h"
#include "tests/support/finger.h"

namespace kitchen::test {
namespace {

using testing::ElementsAre;

constexpr auto& swatches = art::common::patterns::swatches;
constexpr auto& stickers = art::common::stickers::all;

struct Listener final : Component {
    Listener() {
        // Both messages end in one list, so an exact match also shows that nothing else was
        // reported.
        receive("JuiceSelected", &Listener::note);
        receive("MenuItemClicked", &Listener::note);
    }
    void note(int number) { heard.push_back(number); }

    std::vector<int> heard;
};

struct Strips : testing::Test {
    void build(Node& root) {
        const SceneFrame frame = beginScene(root, {.game = Game::Icecream});
        frame.camera.add<Listener>();
        strip = selectionStrip(frame, {.name = "Juices", .choices = {swatches}, .y = 600}, "JuiceSelected");
        menu = decorationMenu(frame.menus, {.name = "Menu"}, {swatches, stickers});
    }
    void SetUp() override {
        app.open("Strips");
        app.services().of(Game::Icecream).transition->ShowScene();
    }

    // The builder is bound to this fixture, which is how it fills in strip and menu; they are
    // empty until the scene opens.
    TestApp app{{.scenes = {{"Strips", std::bind_front(&Strips::build, this)}}}};
    Finger finger{app};
    Ref<ScrollRectSelect> strip;
    Ref<SelectDecorationMenu> menu;
};

TEST_F(Strips, AStripShowsOffItsRowOnceAndThenObeysItsArrows) {
    const auto position = [&] { return strip->scrollRect->horizontalPosition(); };
    app.run(0.9f);
    EXPECT_FLOAT_EQ(position(), 1);
    app.run(3);
    EXPECT_FLOAT_EQ(position(), 0);
    finger.tap("Juices/View/Content/Item2");
    EXPECT_THAT(app.controller<Listener>().heard, ElementsAre(2));

    const float row = strip->scrollRect->content->size.x, view = strip->scrollRect->node().rect().width;
    finger.press(app.stage.get("Juices/ButtonMore"));
    app.run(1);
    const float held = position();
    // The position is a share of the hidden width. If the row were 2000 wide and the view 1000, a
    // second's hold would give 700 / 1001, about 0.7.
    EXPECT_NEAR(held, row * 0.35f / (row - view + 1), 0.02f);
    finger.lift();
    app.run(2);
    // After the release the row glides on by three tenths of the way it made while held.
    EXPECT_NEAR(position(), held * 1.3f, 0.02f);
}

TEST_F(Strips, AnArrowLetGoAtTheEndDoesNotTugAtTheNextSwipe) {
    app.run(4);
    finger.tap("Juices/ButtonPrev");
    // Stands in for the swipe; a glide left over from the arrow would pull the row away from the
    // middle.
    strip->scrollRect->setHorizontalPosition(0.5f);
    app.run(1);
    EXPECT_FLOAT_EQ(strip->scrollRect->horizontalPosition(), 0.5f);
}

TEST_F(Strips, AMenuChangesItsSetOutOfSightAndComesBackAtItsLeftEnd) {
    const Ref<Node> third = menu->scrollRect->content->child(2);
    menu->ShowMenu(0);
    // A small offset, so that the return to 0 at the end can be told from never having moved.
    menu->scrollRect->setHorizontalPosition(0.05f);
    app.run(2);
    menu->start(menu->ChangeMenu(1));
    // On its way down it still shows the old set, whose items must not count as the new one's.
    app.run(0.1f);
    ASSERT_TRUE(finger.tap(third));
    app.run(0.8f);
    EXPECT_FALSE(finger.pointOn(third));
    EXPECT_TRUE(choiceIcon(*third).sprite() == swatches[2]);
    app.run(1);
    EXPECT_TRUE(choiceIcon(*third).sprite() == stickers[2]);
    EXPECT_FLOAT_EQ(menu->scrollRect->horizontalPosition(), 0);
    finger.tap(third);
    // A single 3: the tap on the way down hit the item but reported nothing.
    EXPECT_THAT(app.controller<Listener>().heard, ElementsAre(3));
}

} // namespace
} // namespace kitchen::test

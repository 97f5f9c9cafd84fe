/*
 * Builds a snapping list and a self-sizing column, and checks where their items come to rest. The
 * list is moved by drags and button presses, and each step is given time to settle before its item
 * is measured. The column is measured before and after one frame, since its layout takes effect at
 * the end of it.
 */
#include "engine/ui/grid_layout.h"
#include "framework/scrolling/dynamic_content_size.h"
#include "framework/scrolling/scroll_rect_snap_controller.h"
#include "tests/engine/blank_stage.h"

namespace kitchen::test {
namespace {

using Scrolling = BlankStage;

TEST_F(Scrolling, ASnappingListStepsDragsAndCentresItsItem) {
    for (const bool horizontal : {true, false}) {
        Ref<ScrollRectSnapController> list;
        load([&](Node& top) {
            Node& view = top.addChild({.touchable = true});
            Node& content = view.addChild();
            view.add<ScrollView>().content = content;
            for (int i = 0; i < 5; ++i) content.addChild();
            content.add<GridLayout>().cellSize = {260, 260};
            list = content.add<ScrollRectSnapController>();
            list->horizontalList = horizontal;
            list->spacing = 20;
            list->backwardButton = top.addChild().add<Button>();
        });
        // Looks at the item after the centred one as well, so it works only for items that have a
        // neighbour: 3 is the last of the five that can be asked for.
        const auto expectCentred = [&](int item) {
            app.run(2);
            EXPECT_EQ(list->currentCharacter, item);
            EXPECT_LT(length(list->node().child(item).worldPosition()), 0.001f);
            EXPECT_NEAR(list->node().child(item).scale.x, 1, 0.01);
            EXPECT_EQ(list->node().child(item + 1).scale.x, 0.7f);
            EXPECT_EQ(list->backwardButton->interactable, item > 0);
        };
        finger.press(Vec2{0, 0});
        // The vertical list has its signs reversed: later items lie below, so pulling up leads on
        // to them.
        finger.moveTo(horizontal ? Vec2{2, 0} : Vec2{0, -2});
        EXPECT_FALSE(list->backwardButton->interactable) << "pulled beyond the first item";
        finger.lift();
        list->BackwardButtonPressed();
        expectCentred(0);
        // The second press comes while the list is still moving and is expected to be ignored, so
        // the list ends at item 1 and not at 2.
        list->ForwardButtonPressed();
        list->ForwardButtonPressed();
        expectCentred(1);

        finger.press(Vec2{0, 0});
        // Items are 260 + 20 = 280 apart, or 2 world units. A drag of 3.6 is 1.8 items, so from
        // item 1 the list stands at 2.8 and snaps to 3.
        finger.moveTo(horizontal ? Vec2{-3.6f, 0} : Vec2{0, 3.6f});
        // Holds the finger still, so that the drag's speed does not carry the list further.
        app.run(1);
        finger.lift();
        expectCentred(3);
    }
}

TEST_F(Scrolling, ContentIsSizedToItsChildrenAtTheEndOfTheFrame) {
    Node& column = root.addChild({.size = Vec2{300, 0}});
    for (float height : {100.0f, 50.0f, 70.0f}) column.addChild({.size = Vec2{10, height}, .scale = 2});
    column.add<DynamicContentSize>().SetSizeAndChildern();
    EXPECT_EQ(column.size.y, 0);
    app.frame();
    // The numbers fit rows of 100 with gaps of 10 above, between and below: 3 * 100 + 4 * 10 =
    // 340. The first centre is 170 - 10 - 50 = 110, and the last row covers -160 to -60 over the
    // column's full width of 300.
    EXPECT_EQ(column.size.y, 340);
    EXPECT_EQ(column.child(0).position.y, 110);
    EXPECT_EQ(column.child(2).toParent().bounds(column.child(2).rect()), (Rect{-150, -160, 300, 100}));
}

} // namespace
} // namespace kitchen::test

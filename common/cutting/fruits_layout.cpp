/*
 * Supplies the cutting board with its fruits and with the bowl that is shown afterwards. The
 * fruits come from parallel tables of pictures, cut lines and colours that share one index, so
 * their orders must agree. The bowl is built switched off, with a heap of slices whose pictures
 * SliceBowl::show fills in later. Its layers depend on the order in which the children are added.
 */
#include "baked/art/common/cutting.h"
#include "common/cutting/board_layout.h"
#include "common/dishes/full_bowl_layout.h"
#include "common/fruits/fruits.h"

namespace kitchen {

namespace cutting = art::common::cutting;

// The tables are indexed without a check, so count must not exceed fruitKinds.size().
void addFruits(CuttingBoard& board, size_t count) {
    const std::vector<CuttableDef::Cut> bar{{129, 178, -178}, {0, 178, -178}, {-129, 178, -178}};
    // One row per entry of fruitKinds, in the same order. A kind added there without a row here
    // gets an empty list, and so no cuts.
    const std::vector<CuttableDef::Cut> cuts[fruitKinds.size()]{
        {{130, 130, -130}, {50, 174, -174}, {-30, 195, -194}},                // strawberry
        {{170, 66, -106}, {80, 44, -146}, {-10, 38, -158}, {-100, 47, -146}}, // banana
        {{110, 161, -160}, {30, 193, -192}, {-50, 189, -188}},                // orange
        {{10, 170, -169}},                                                    // blueberry
        {{130, 158, -157}, {30, 186, -185}, {-70, 180, -179}},                // kiwi
        {{10, 146, -161}},                                                    // cherry
        {{140, 174, -173}, {30, 204, -204}, {-80, 196, -195}},                // watermelon
        {{190, 152, -152}, {100, 160, -160}, {10, 159, -158}},                // pineapple
        {{120, 182, -166}, {40, 182, -184}},                                  // apple
        {{130, 124, -162}, {50, 165, -174}, {-30, 180, -174}},                // mango
        bar,
        bar,
    };
    for (size_t i = 0; i < count; ++i) {
        CuttableDef def{cutting::wholes[i], cutting::slices[i], cuts[i], fruitKinds[i].color};
        // Chocolate is too flat to show more than an edge.
        if (i >= trueFruits.size()) def.faceShown = 0.1f;
        addCuttable(board, def);
    }
}

SliceBowl& addSliceBowl(CuttingBoard& board) {
    Node& root = addFullBowl(board.node(), cutting::bowlBack, {0, -140}, 1);
    root.setActive(false);
    auto& bowl = root.add<SliceBowl>();
    bowl.board = board;
    bowl.slices = cutting::slices;

    // From the back to the front.
    constexpr Vec2 heap[]{{0, 226},  {-88, 132},  {88, 132},  {-180, 30}, {0, 40},
                          {180, 30}, {-120, -72}, {120, -72}, {0, -112}};
    for (int i = 0; const Vec2 at : heap) {
        // The angle looks random but is the same in every run, from -40 to 39 degrees: the first
        // three slices get 7, -26 and 21. The picture is only a placeholder until the bowl is
        // shown.
        Node& slice = root.addChild({.name = "Slice",
                                     .art = cutting::slices[0],
                                     .at = at,
                                     .size = Vec2(210),
                                     .rotation = float(++i * 47 % 80 - 40),
                                     .keepAspect = true});
        bowl.heap.push_back(slice.image());
    }
    // Added after the slices so that it covers their lower part; the twinkles, made earlier with
    // the bowl, then have to be raised above both.
    root.addChild({.name = "BowlFront", .art = cutting::bowlFront});
    root.child("Twinkles").moveToFront();
    return bowl;
}

} // namespace kitchen

#include "baked/art/common/cutting.h"
#include "common/cutting/board_layout.h"
#include "common/fruits/fruits.h"

namespace kitchen {

void addFruits(CuttingBoard& board, size_t count) {
    namespace cutting = art::common::cutting;
    const std::vector<CuttableDef::Cut> bar{{129, 178, -178}, {0, 178, -178}, {-129, 178, -178}};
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

} // namespace kitchen

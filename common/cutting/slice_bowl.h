#pragma once

#include <span>

#include "common/cutting/cutting_board.h"

namespace kitchen {

/// Takes the knife's place on the board when the last fruit is cut. Its node is off until then.
class SliceBowl final : public Component {
public:
    Ref<CuttingBoard> board;
    std::vector<Ref<Image>> heap;
    /// A slice of each fruit, by its number less one.
    std::span<const Art> slices;

    /// Comes on with an even mix of these fruits, which count from 1.
    void show(std::span<const int> fruits);
};

} // namespace kitchen

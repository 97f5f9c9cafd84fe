#pragma once

#include "engine/scene/node.h"

namespace kitchen {

/// Keeps the children that are switched on in equal cells, from the top left, centred in the node's rectangle.
class GridLayout final : public Component {
public:
    Vec2 cellSize{}, spacing{};
    /// With `rows` the cells fill column after column; otherwise row after row, `columns` wide.
    int columns = 1, rows = 0;

    void arrange();

private:
    void onLayout() override { arrange(); }
};

} // namespace kitchen

/*
 * Lays out the active children in order, as a block centred in the node's rectangle, row by row,
 * or column by column when rows is set.
 */
#include "engine/ui/grid_layout.h"

namespace kitchen {

void GridLayout::arrange() {
    int count = 0;
    for (int i = 0; i < node().childCount(); ++i) count += node().child(i).active();
    const int line = std::max(rows > 0 ? rows : columns, 1);
    const auto columnAndRow = [&](int along, int across) {
        return rows > 0 ? Vec2(across, along) : Vec2(along, across);
    };

    const Vec2 step = (cellSize + spacing) * Vec2{1, -1};
    // With 3 columns and 5 active children this is (2, 1), and the fifth child lands at (1, 1).
    const Vec2 last = columnAndRow(std::min(count, line) - 1, (count - 1) / line);
    const Vec2 first = node().rect().centre() - last * step / 2.0f;
    for (int i = 0, cell = 0; i < node().childCount(); ++i) {
        Node& item = node().child(i);
        if (!item.active()) continue;
        item.size = cellSize;
        item.position = first + columnAndRow(cell % line, cell / line) * step + (item.pivot - 0.5f) * cellSize;
        ++cell;
    }
}

} // namespace kitchen

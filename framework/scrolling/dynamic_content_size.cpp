/*
 * Waits for the end of the frame, then stretches the node along one axis to fit its children and
 * lines them up.
 */
#include "framework/scrolling/dynamic_content_size.h"

namespace kitchen {

Sequence DynamicContentSize::WaitAndDoWork() {
    co_await endOfFrame();
    if (node().childCount() == 0) co_return;

    const int axis = isVertical ? 1 : 0;
    const float itemSize = node().child(0).size[axis], count = float(node().childCount());
    node().size[axis] = (count + 1) * itemSpacing + count * itemSize;

    Vec2 size = node().size, position{};
    size[axis] = itemSize;
    // Positions count from the node's centre: three children of 100 with spacing 10 give a node of
    // 340 and centres at 110, 0 and -110.
    position[axis] = node().size[axis] / 2 - itemSpacing - itemSize / 2;
    for (Ref<Node> item : node().children()) {
        item->setScale(1);
        item->size = size;
        item->position = position;
        position[axis] -= itemSpacing + itemSize;
    }
}

} // namespace kitchen

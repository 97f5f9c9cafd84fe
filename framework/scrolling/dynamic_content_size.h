#pragma once

#include "engine/engine.h"

namespace kitchen {

/// Sizes its node to hold its children in one column or row, all the size of the first, and places them. The first
/// goes to the top of a column, or to the right end of a row.
class DynamicContentSize final : public Component {
public:
    bool isVertical = true;
    /// Between the children, and at both ends.
    float itemSpacing = 10;

    /// Takes effect at the end of the frame.
    void SetSizeAndChildern() { start(WaitAndDoWork()); }

private:
    Sequence WaitAndDoWork();
};

} // namespace kitchen

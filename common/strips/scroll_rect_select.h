#pragma once

#include "common/strips/arrow_scroller.h"

namespace kitchen {

/// A strip of juices, sticks or chocolates. It shows off its row once, from the right end to the left.
class ScrollRectSelect final : public ArrowScroller {
public:
    /// The message that carries a tapped item's number, and who gets it.
    std::string FunctionToCallOnClick;
    Ref<Node> GOFunctionToCallOnClick;

    /// Items count from 1.
    void MenuButtonClick(int btnNo);

private:
    void onStart() override { start(showOff()); }
    Sequence showOff();
};

} // namespace kitchen

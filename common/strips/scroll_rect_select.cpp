/*
 * Passes taps on as messages and sweeps the row once at the start.
 */
#include "common/strips/scroll_rect_select.h"

namespace kitchen {

void ScrollRectSelect::MenuButtonClick(int btnNo) {
    if (!FunctionToCallOnClick.empty()) GOFunctionToCallOnClick->send(FunctionToCallOnClick, btnNo);
}

Sequence ScrollRectSelect::showOff() {
    scrollRect->setHorizontalPosition(1);
    // The base's onStart is overridden, so the speed has to be fitted here.
    MenuChanged();
    co_await seconds(1);
    while (scrollRect->horizontalPosition() > 0) {
        scroll(-speed);
        co_await nextFrame();
    }
}

} // namespace kitchen

/*
 * Turns touches into down and up events, on top of what the base control does with them.
 * `TappardButton` checks that it is usable before each event; `TappardButton2` checks for a drag
 * instead.
 */
#include "framework/input/tappard_button.h"

namespace kitchen {

void TappardButton::PressDown() {
    if (usable()) onDown();
}

void TappardButton::PressUp() {
    if (usable()) onUp();
}

void TappardButton::OnSubmit() {
    PressDown();
    PressUp();
    // Tested again, because a handler of the two events may have switched the control off.
    if (usable()) start(showPress());
}

Sequence TappardButton::showPress() {
    showPressed(true);
    co_await realSeconds(fadeDuration);
    showPressed(false);
}

void TappardButton::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    PressDown();
}

void TappardButton::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    PressUp();
}

void TappardButton2::OnPointerDown(const PointerEvent& event) {
    if (event.dragging) return;
    Button::OnPointerDown(event);
    onDown();
}

void TappardButton2::OnPointerUp(const PointerEvent& event) {
    // The face springs back in any case.
    Button::OnPointerUp(event);
    if (!event.dragging) onUp();
}

} // namespace kitchen

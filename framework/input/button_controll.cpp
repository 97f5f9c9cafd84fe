/*
 * Keeps the button and its animation in step with one press: `bPointerUp` stays false until the
 * finger lifts, so a second press before that is ignored.
 */
#include "framework/input/button_controll.h"

namespace kitchen {

void ButtonControll::OnPointerDown(const PointerEvent&) {
    if (!bPointerUp || !(changeInteractable || btn().interactable)) return;
    btn().interactable = true;
    bPointerUp = false;
    anim().setBool("bPointerIn", true);
}

void ButtonControll::OnPointerUp(const PointerEvent&) {
    bPointerUp = true;
    anim().setBool("bPointerIn", false);
}

void ButtonControll::OnPointerExit(const PointerEvent&) {
    anim().setBool("bPointerIn", false);
    if (!changeInteractable) return;
    btn().interactable = false;
    anim().setTrigger("Highlighted");
}

} // namespace kitchen

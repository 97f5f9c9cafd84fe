#pragma once

#include "engine/engine.h"

namespace kitchen {

/// A control that reports the finger coming down and lifting, for things that act while they are held.
class TappardButton final : public Selectable {
public:
    Event onDown, onUp;
    /// How long `OnSubmit` shows the press, in real seconds.
    float fadeDuration = 0.1f;

    void PressDown();
    void PressUp();
    /// A whole press at once, as from a keyboard.
    void OnSubmit();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Sequence showPress();
};

/// An ordinary button that also reports down and up, unless the touch is part of a drag.
class TappardButton2 final : public Button {
public:
    Event onDown, onUp;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

} // namespace kitchen

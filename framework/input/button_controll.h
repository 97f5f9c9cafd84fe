#pragma once

#include "engine/engine.h"

namespace kitchen {

/// Beside a button and an animator: drives the animator's bool "bPointerIn" and its trigger "Highlighted", and makes
/// a finger that slides off lose its click.
class ButtonControll final : public Component, public PressHandler {
public:
    /// The button is interactable only while the finger is on it.
    bool changeInteractable = true;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    Animator& anim() const { return node().get<Animator>(); }
    Button& btn() const { return node().get<Button>(); }

    bool bPointerUp = true;
};

} // namespace kitchen

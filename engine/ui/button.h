#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/node.h"

namespace kitchen {

/// Something to press. It needs a touchable picture on its node or below it.
class Selectable : public Component, public PressHandler {
public:
    bool interactable = true;
    /// Squashes under the finger and springs back, on real time. Its scale must belong to the button alone.
    Ref<Node> face;

    /// Live and interactable, and so is every group it is in.
    bool usable() const;

    void OnPointerDown(const PointerEvent&) override { pressed_ = usable(); }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnPointerExit(const PointerEvent&) override { pressed_ = false; }

protected:
    void showPressed(bool pressed) { pressed_ = pressed; }

private:
    void onLayout() override;
    void onDisable() override;

    float squash_ = 0, squashSpeed_ = 0;
    bool pressed_ = false;
};

/// Clicks when a finger comes down and up on it without dragging.
class Button : public Selectable, public ClickHandler {
public:
    explicit Button(Action action = {}) { onClick.add(std::move(action)); }

    Event onClick;

    void OnClick(const PointerEvent&) override {
        if (usable()) onClick();
    }
};

} // namespace kitchen

#pragma once

#include "framework/framework.h"

namespace kitchen::Icecream {

/// Something to tap, once.
class ItemAction final : public GameComponent, public PressHandler {
public:
    bool bEnabled = true;
    bool bClickForAction = true;
    /// "DishFruits" pours the bowl on the same node; "Refrigerator" and "Plug" are sent with "NextPhase".
    std::string gamePhaseState;

    void OnPointerDown(const PointerEvent&) override;
    Sequence WaitEnable(float time);
};

} // namespace kitchen::Icecream

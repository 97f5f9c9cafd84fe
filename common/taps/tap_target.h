#pragma once

#include "framework/framework.h"

namespace kitchen {

/// Something to tap, once. Each game says which phases it knows.
class TapTarget : public GameComponent, public PressHandler {
public:
    bool bEnabled = true;
    bool bClickForAction = true;
    std::string gamePhaseState;

    void OnPointerDown(const PointerEvent&) final;
    Sequence WaitEnable(float time);

protected:
    /// Does what `gamePhaseState` stands for; false if that is nothing.
    virtual bool act() = 0;
    /// Sends the scene's controller "NextPhase", if the phase is this one.
    bool report(std::string_view phase) const;
};

} // namespace kitchen

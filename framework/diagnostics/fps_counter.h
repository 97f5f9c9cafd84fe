#pragma once

#include "engine/engine.h"

namespace kitchen {

/// Shows the frames per second of the stage's clock on its node's text, in red, yellow or green.
class FPS_Counter final : public Component {
public:
    float updateInterval = 0.5f;

private:
    void onStart() override { timeleft = updateInterval; }
    void onFrame() override;

    float accum = 0, timeleft = 0;
    int frames = 0;
};

} // namespace kitchen

#pragma once

#include <functional>

#include "engine/sequence/sequence.h"

namespace kitchen {

/// When a motion takes its steps, and how long each one counts.
enum class Tick {
    Frame,          ///< every frame, by the frame's game time
    PhysicsStep,    ///< every physics step, by the step's time
    FrameAsPhysics, ///< every frame, but by a physics step's time: a fifth faster, and heedless of the time scale
};

/// Runs t from 0 to 1 at `rate` per second: add, `apply(t)`, wait, until t has reached 1.
/// The last t may lie a little above 1; `lerp` clamps it.
Sequence tween(float rate, std::function<void(float t)> apply, Tick tick = Tick::Frame);

} // namespace kitchen

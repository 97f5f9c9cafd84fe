#pragma once

#include "framework/framework.h"

namespace kitchen {

/// The freezer's door and sounds. Its sequences are for a scene's controller to await.
class Freezer final : public GameComponent {
public:
    Ref<Animator> door;

    /// Flies to `world` in a second, with its sound.
    Sequence flyTo(Vec2 world, float lift = 1);

    /// Shuts the door, and ends as the motor starts.
    Sequence shut(float motorDelay = 0.5f);
    /// The door is out of the way within a second.
    void open();
    /// Shuts the door, and ends 5.5 s later as it begins to open.
    Sequence freeze();
};

} // namespace kitchen

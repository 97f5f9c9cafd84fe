#pragma once

#include <cstdint>

namespace kitchen {

inline constexpr float frameSeconds = 1.0f / 60;
inline constexpr float physicsStepSeconds = 0.02f;

/// Time as the game sees it. Real time counts frames, so it too is the same on every machine.
struct Clock {
    int64_t frame = 0;
    double realTime = 0;
    double gameTime = 0;
    /// Game seconds per real second; 0 stops the game. A change counts from the next frame.
    float timeScale = 1;
    /// The game seconds of this frame.
    float frameTime = frameSeconds;

    void advance() {
        frameTime = frameSeconds * timeScale;
        realTime = double(++frame) / 60;
        gameTime += double(timeScale) / 60;
    }
};

} // namespace kitchen

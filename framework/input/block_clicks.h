#pragma once

#include "framework/services.h"

namespace kitchen {

/// Sits on the scene's top layer, "BlockAll", and sets whether that layer swallows touches.
class BlockClicks final : public GameComponent {
public:
    /// At once; a delayed change that is pending still comes.
    void SetBlockAll(bool blockRays) { node().catchesTouches = blockRays; }
    /// Replaces the pending change. Real seconds, except in the cotton-candy game.
    void SetBlockAllDelay(float time, bool blockRays);
    /// Blocks now and releases after `time`.
    void blockFor(float time);

    bool blocking() const { return node().catchesTouches; }

private:
    Sequence WaitAndSet(float time, bool blockRays);
};

} // namespace kitchen

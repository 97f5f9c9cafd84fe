#pragma once

namespace kitchen::Crunchley {

/// What the potato-chips scenes hand to each other: `stage().shared<GameData>()`.
struct GameData {
    /// Dug in the garden, and so to be peeled and cut.
    int potatoesCollected = 0;
};

} // namespace kitchen::Crunchley

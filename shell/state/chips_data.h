#pragma once

namespace kitchen::Crunchley {

/// What the potato-chips scenes hand to each other: `stage().shared<GameData>()`.
struct GameData {
    /// Dug in the garden, and so to be peeled and cut.
    int potatoesCollected = 0;

    /// A scene that was not reached through the garden still gets one.
    int potatoesToWork() const { return potatoesCollected > 0 ? potatoesCollected : 1; }
};

} // namespace kitchen::Crunchley

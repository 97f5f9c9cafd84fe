#pragma once

#include "engine/engine.h"

namespace kitchen::Crunchley {

/// Three digs shrink its mound and the fourth turns up its potato. Its node is the place to dig, and has a collider.
class PotatoPlant final : public Component {
public:
    Ref<Node> dirt;
    /// Starts switched off.
    Ref<Node> potato;
    /// All that fades away as the potato shows.
    Ref<Node> stem;
    /// The mound's scale by `phase`.
    std::array<float, 4> scaleDirt{1, 0.84f, 0.68f, 0.52f};

    /// Digs done, up to 3.
    int phase = 0;
    bool bFoundPotato = false;

    void DigPotato();

private:
    Sequence ShowPotato();
};

} // namespace kitchen::Crunchley

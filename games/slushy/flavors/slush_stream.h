#pragma once

#include "games/slushy/flavors/fill_cup.h"

namespace kitchen::Frostwick {

/// Shows the slush on its way from the tap to the cup. Its node's origin is the tap, and follows it sideways.
class SlushStream final : public Component {
public:
    Ref<FillCup> cup;
    /// Hangs from the tap, down to the cup's floor.
    Ref<Image> stream;
    /// Ice that falls with the stream, and lumps that jump where it lands.
    Ref<Particles> crystals, splashes;
    /// The y of `splashes` in an empty cup and in a full one.
    float lowestSplash = 0, highestSplash = 0;

private:
    void onFrame() override;

    bool running_ = false;
};

} // namespace kitchen::Frostwick

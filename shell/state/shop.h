#pragma once

#include "engine/scene/stage.h"
#include "shell/state/cotton_data.h"
#include "shell/state/icecream_data.h"
#include "shell/state/slushy_data.h"

namespace kitchen {

/// Loads a game's record whenever a scene brings one along, on a node of its own. The first of each `Kind` survives
/// scene changes; a later one loads the record too, and then goes.
template <class Record, class Kind = Record>
class RecordLoader final : public Component {
    struct Survivor {
        Ref<Component> Instance;
    };

    void onCreate() override {
        Ref<Component>& instance = stage().template shared<Survivor>().Instance;
        if (instance) {
            node().destroy();
        } else {
            instance = this;
            node().keepAcrossScenes();
        }
        stage().template shared<Record>().Init(stage().store);
    }
};

namespace Icecream {
using Shop = RecordLoader<GameData>;
using UnlockItems = RecordLoader<GameData, struct Unlocking>;
} // namespace Icecream

namespace Frostwick {
using Shop = RecordLoader<GameData>;
}

namespace Whirlby {
using Shop = RecordLoader<GameData>;
}

} // namespace kitchen

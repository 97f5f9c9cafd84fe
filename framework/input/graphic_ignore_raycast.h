#pragma once

#include "engine/engine.h"

namespace kitchen {

/// Lets every touch pass through the pictures of its node.
class GraphicIgnoreRaycast final : public Component {
    void onCreate() override {
        for (Graphic* graphic : node().graphics()) graphic->touchable = false;
    }
};

} // namespace kitchen

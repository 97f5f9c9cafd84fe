#pragma once

#include "engine/engine.h"

namespace kitchen {

struct LabelDef {
    std::string name = "Label";
    std::string text;
    Vec2 at{};
    float fontSize = 40;
    /// Lines wrap at this width; 0 does not wrap.
    float width = 0;
    Color color = rgb(0x7A3E55);
    /// Makes it a title: white letters with an outline of `color`.
    bool title = false;
};

/// Words are for titles, praise and parents: the child cannot read.
Text& label(Node& parent, const LabelDef& def);

} // namespace kitchen

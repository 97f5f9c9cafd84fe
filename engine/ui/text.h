#pragma once

#include "engine/ui/graphic.h"

namespace kitchen {

/// Centred lines in the game's font. They wrap at the node's width, if it has one.
class Text final : public Graphic {
public:
    std::string text;
    /// Canvas units.
    float fontSize = 40;
    Color color;
    float outline = 0;
    Color outlineColor;

    void draw(Painter& painter, const Affine& place, float alpha) const override;
};

} // namespace kitchen

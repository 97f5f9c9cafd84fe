/*
 * Draws the text about the middle of the node's rectangle, with the outline first so that the fill
 * lies on top of it.
 */
#include "engine/ui/text.h"

#include "engine/scene/node.h"

namespace kitchen {

void Text::draw(Painter& painter, const Affine& place, float alpha) const {
    const Rect rect = node().rect();
    const Affine middle = place * Affine{.origin = rect.centre()};
    if (outline > 0)
        painter.text({text, fontSize, rect.width, outline}, middle, outlineColor.withAlpha(outlineColor.a * alpha));
    painter.text({text, fontSize, rect.width}, middle, color.withAlpha(color.a * alpha));
}

} // namespace kitchen

/*
 * Makes a text node whose outline grows with the letters of a title, 5.5 at size 50, and has no
 * thickness on other labels.
 */
#include "framework/widgets/label.h"

namespace kitchen {

Text& label(Node& parent, const LabelDef& def) {
    Text& text = parent.addChild({.name = def.name, .at = def.at, .size = Vec2{def.width, 0}}).add<Text>();
    text.text = def.text;
    text.fontSize = def.fontSize;
    text.color = def.title ? white : def.color;
    text.outlineColor = def.color;
    text.outline = def.title ? def.fontSize * 0.11f : 0;
    return text;
}

} // namespace kitchen

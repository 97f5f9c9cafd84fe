#pragma once

#include "common/strips/scroll_rect_select.h"
#include "common/strips/select_decoration_menu.h"
#include "framework/widgets/choices.h"
#include "framework/widgets/scene_frame.h"

// Both strips sit on the tray's root. Their buttons are the children of `scrollRect->content`.

namespace kitchen {

/// A strip among the scene's menus that sends `message`, with the item's number, to the controller.
ScrollRectSelect& selectionStrip(const SceneFrame& frame, StripDef def, std::string message);

/// The sliding menu, with as many buttons as the first set has pictures. `def` gives its name, place and colour.
SelectDecorationMenu& decorationMenu(Node& parent, StripDef def, std::vector<std::span<const Art>> sets);

/// A marker for a hint, where the second item lies while the row is at its left end. It does not scroll away.
Node& secondSlot(const ArrowScroller& strip);

/// Lets two arrows drive the scroller.
void bindArrows(ArrowScroller& scroller, TappardButton& previous, TappardButton& next);

} // namespace kitchen

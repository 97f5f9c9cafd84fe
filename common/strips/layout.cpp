/*
 * Builds the scrolling strips and wires up their parts. A shared template makes the nodes, puts
 * the menu component on the strip's root and connects arrows and items; the two public builders
 * then add a message target or the sliding animation.
 */
#include "common/strips/strips.h"
#include "framework/widgets/widgets.h"

namespace kitchen {
namespace {

template <class Menu>
Menu& scrollingStrip(Node& parent, const StripDef& def) {
    const Strip strip = choiceStrip(parent, def);
    auto& menu = strip.root.add<Menu>();
    menu.scrollRect = strip.scroll;
    bindArrows(menu, strip.previous, strip.next);
    // Numbers follow the order of the children, so the third one sends 3. Each child must have a
    // Button.
    for (int number = 1; Ref<Node> item : strip.content.children())
        item->get<Button>().onClick.add(call(menu, &Menu::MenuButtonClick, number++));
    return menu;
}

} // namespace

// Down and up belong together: a press sets the held direction and only the release clears it.
void bindArrows(ArrowScroller& scroller, TappardButton& previous, TappardButton& next) {
    previous.onDown.add(call(scroller, &ArrowScroller::ButtonPrevDown));
    previous.onUp.add(call(scroller, &ArrowScroller::ButtonPrevUp));
    next.onDown.add(call(scroller, &ArrowScroller::ButtonNextDown));
    next.onUp.add(call(scroller, &ArrowScroller::ButtonNextUp));
}

Node& secondSlot(const ArrowScroller& strip) {
    return strip.scrollRect->node().addChild(
        {.name = "Marker", .at = {1.5f * StripDef().pitch, 20}, .anchor = anchor::left});
}

ScrollRectSelect& selectionStrip(const SceneFrame& frame, StripDef def, std::string message) {
    auto& strip = scrollingStrip<ScrollRectSelect>(frame.menus, def);
    strip.FunctionToCallOnClick = std::move(message);
    strip.GOFunctionToCallOnClick = frame.camera;
    return strip;
}

SelectDecorationMenu& decorationMenu(Node& parent, StripDef def, std::vector<std::span<const Art>> sets) {
    // There must be at least one set, and it is read before `sets` is moved away.
    def.choices.pictures = sets.front();
    auto& menu = scrollingStrip<SelectDecorationMenu>(parent, def);
    menu.sets = std::move(sets);
    for (Ref<Node> item : menu.scrollRect->content->children()) menu.btnImage.push_back(choiceIcon(*item));

    Node& tray = menu.node();
    // The tray is placed by hand because "Hidden" has no tracks and so moves nothing.
    const float below = tray.position.y = -Strip::height / 2 - 10;
    menu.animMenu = tray.add<Animator>()
                        .state("Hidden")
                        .state("ShowMenu", {{keys::y(tray, {{0, below}, {0.45f, def.y, Ease::Out}})}})
                        .state("HideMenu", {{keys::y(tray, {{0, def.y}, {0.4f, below, Ease::In}})}});
    return menu;
}

} // namespace kitchen

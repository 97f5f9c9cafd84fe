/*
 * Lays out a centred row of buttons, each showing the first picture of its decoration set and
 * passing that set's number to the callback.
 */
#include "common/stamping/decoration_sets.h"
#include "framework/widgets/widgets.h"

namespace kitchen {

Node& decorationTabs(Node& parent, int count, const std::function<void(int)>& onChoose) {
    namespace faces = art::ui::buttons;
    // One colour for each set, so count can be at most four.
    constexpr Art colours[]{faces::plain_green, faces::plain_blue, faces::plain_orange, faces::plain_purple};
    constexpr float pitch = 140;

    Node& tabs = parent.addChild({.name = "Tabs", .at = {0, Strip::height + 58}, .anchor = anchor::bottom});
    // Centred on the middle: three tabs stand at -140, 0 and 140.
    for (int set = 0; set < count; ++set)
        button(tabs, {.name = fmt::format("ButtonSet{}", set),
                      .art = colours[set],
                      .icon = decorationSets[set].front(),
                      .iconSize = 96,
                      .at = {pitch * (float(set) - float(count - 1) / 2), 0},
                      .scale = 0.9f,
                      .onClick = std::bind_front(onChoose, set)});
    return tabs;
}

} // namespace kitchen

/*
 * Turns a list of pictures into numbered buttons, laid out as a scrolling strip or as a grid. Both
 * layouts use fill for the buttons and then fix one dimension of the grid it returns: the strip
 * sets one row, the other a number of columns.
 */
#include "framework/widgets/choices.h"

#include "baked/art/ui/panels.h"
#include "engine/ui/grid_layout.h"

namespace kitchen {
namespace {

namespace faces = art::ui::buttons;

// With the default name and first number, three pictures become "Item1" to "Item3". Each handler
// binds its own copy of the number, so the loop counting on does not change what an earlier button
// reports. Without onChoose the buttons get an empty action.
GridLayout& fill(Node& holder, const Choices& choices, float pitch) {
    for (int number = choices.firstNumber; const Art& picture : choices.pictures) {
        button(holder, {.name = choices.name + std::to_string(number),
                        .art = faces::slot,
                        .icon = picture,
                        .iconSize = 116,
                        .onClick = choices.onChoose ? Action(std::bind_front(choices.onChoose, number)) : Action()});
        ++number;
    }
    auto& grid = holder.add<GridLayout>();
    grid.cellSize = Vec2(pitch);
    return grid;
}

} // namespace

Strip choiceStrip(Node& parent, const StripDef& def) {
    constexpr float arrowRoom = 112;
    constexpr Anchor alongBottom{{0, 0}, {1, 0}};
    Node& root =
        parent.addChild({.name = def.name, .at = {0, def.y}, .anchor = alongBottom, .size = Vec2{0, Strip::height}});
    root.addChild({.name = "Tray",
                   .art = art::ui::panels::tray,
                   .anchor = anchor::fill,
                   .size = Vec2{80, 0},
                   .tint = def.color,
                   .touchable = true});
    root.addChild({.name = "Lip",
                   .art = solid,
                   .at = {0, -9},
                   .anchor = Anchor{{0, 1}, {1, 1}},
                   .size = Vec2{0, 18},
                   .tint = white.withAlpha(0.5f)});

    // Gives up 112 units at each end, 224 in all, to the arrows. They are children of the root and
    // not of this node, so its clipping leaves them whole.
    Node& view = root.addChild({.name = "View",
                                .at = {0, -6},
                                .anchor = anchor::fill,
                                .size = Vec2{-2 * arrowRoom, 0},
                                .touchable = true,
                                .clip = Clipping::Rectangle});
    // Six pictures at a pitch of 160 make this 960 wide. The pivot on the left edge makes a change
    // of width act at the right end only.
    Node& content = view.addChild({.name = "Content",
                                   .anchor = anchor::left,
                                   .size = Vec2{def.pitch * float(def.choices.pictures.size()), def.pitch},
                                   .pivot = Vec2{0, 0.5f}});
    fill(content, def.choices, def.pitch).rows = 1;
    auto& scroll = view.add<ScrollView>();
    scroll.content = content;
    scroll.setHorizontalPosition(0);

    return {
        root, scroll, content,
        holdButton(root, {.name = "ButtonPrev", .art = faces::left, .at = {arrowRoom / 2, -6}, .anchor = anchor::left}),
        holdButton(root,
                   {.name = "ButtonMore", .art = faces::right, .at = {-arrowRoom / 2, -6}, .anchor = anchor::right})};
}

Node& choiceGrid(Node& parent, const Choices& choices, int columns, float pitch) {
    Node& holder = parent.addChild({.name = "Choices"});
    fill(holder, choices, pitch).columns = columns;
    return holder;
}

// The path repeats the node names set when a button is built, so they must change together. It
// needs a button that was given an icon.
Image& choiceIcon(const Node& choice) { return choice.child("Mover/Face/Icon").image(); }

} // namespace kitchen

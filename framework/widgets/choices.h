#pragma once

#include <span>

#include "framework/widgets/buttons.h"

namespace kitchen {

/// Makes a button for each picture, a cream slot with the picture as "Mover/Face/Icon".
struct Choices {
    std::span<const Art> pictures;
    /// The buttons are named this, followed by their number.
    std::string name = "Item";
    int firstNumber = 1;
    /// Gets the button's number.
    std::function<void(int)> onChoose;
};

struct StripDef {
    std::string name = "Strip";
    Choices choices;
    /// The middle of the tray, from the bottom of the screen.
    float y = 104;
    /// From the middle of one slot to the next.
    float pitch = 160;
    Color color = rgb(0xFF8FB5);
};

struct Strip {
    /// As wide as the screen and `height` high.
    Node& root;
    ScrollView& scroll;
    /// Its children are the buttons. It is anchored at its left end, so it may be resized.
    Node& content;
    /// Nothing is bound to the arrows.
    TappardButton &previous, &next;

    static constexpr float height = 208;
};

/// A tray across the screen with a row of choices that scrolls between two arrows.
Strip choiceStrip(Node& parent, const StripDef& def);

/// Rows of choices round the parent's origin, as in a pop-up. Returns the buttons' parent.
Node& choiceGrid(Node& parent, const Choices& choices, int columns, float pitch = 150);

/// The picture on one of the buttons that these made.
Image& choiceIcon(const Node& choice);

} // namespace kitchen

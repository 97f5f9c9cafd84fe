/*
 * Builds what the cotton-candy scenes share on top of the common scene frame and widgets: the
 * fairground, the pot and the title.
 */
#include "games/cotton/shared_layout.h"

#include "baked/art/cotton/rooms.h"
#include "baked/art/cotton/sticks.h"

namespace kitchen::Whirlby {

SceneFrame beginCottonScene(Node& root) {
    return beginScene(
        root, {.game = Game::Whirlby, .transitions = Game::Frostwick, .background = art::cotton::rooms::fairground});
}

Node& addStand(Node& parent) {
    // The marker is what the caller gets back; shadow and pot hang below it, so moving it moves
    // both.
    Node& stand = marker(parent, standPlace, "Stand");
    groundShadow(stand, {}, 170);
    stand.addChild({.name = "Pot", .art = art::cotton::sticks::stand});
    return stand;
}

void addTitle(Node& parent, std::string text) {
    label(parent, {.name = "Title",
                   .text = std::move(text),
                   .at = {40, 562},
                   .fontSize = 62,
                   .color = rgb(0x8A55CC),
                   .title = true});
}

} // namespace kitchen::Whirlby

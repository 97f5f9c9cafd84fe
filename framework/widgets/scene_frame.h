#pragma once

#include "framework/framework.h"

namespace kitchen {

struct SceneDef {
    Game game;
    /// Whose transition object serves the scene, if not the game's own.
    std::optional<Game> transitions;
    /// 1050 by 1400 units, round the middle of the screen.
    Sprite background;
};

/// The layers that every scene has, from the back to the front. All fill the screen, with their origin in its
/// middle. The hand and the blocker lie between and above them.
struct SceneFrame {
    /// For the controller.
    Node& camera;
    Node& canvas;
    Node& background;
    /// For all that is played with.
    Node& play;
    /// "ActiveItemHolder": a dragged item goes here, to be in front of the rest.
    Node& activeItems;
    /// For buttons and strips.
    Node& menus;
    Node& popUps;
    MenuManager& menuManager;
    Tutorial& tutorial;

    /// Adds the next hint marker: where the hand taps, or slides from and to. It follows nodes that move, and takes
    /// the scale of `from`, so give it an empty node of its own; a negative x scale makes it a left hand.
    void addHint(Node& from) const { addHint(from, from); }
    void addHint(Node& from, Node& to) const;
};

/// Every layout starts with this. The scene starts with the blocker off.
SceneFrame beginScene(Node& root, const SceneDef& def);

/// An empty node that marks a place, in its parent's canvas units.
Node& marker(Node& parent, Vec2 at, std::string name = "Marker");
/// An empty node that fills its parent.
Node& layer(Node& parent, std::string name);

} // namespace kitchen

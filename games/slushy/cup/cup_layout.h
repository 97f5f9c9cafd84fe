#pragma once

#include "engine/engine.h"

namespace kitchen::Frostwick {

/// The rectangle round the middle of the cup's body that `FinishedCupSprite` shows. That picture is the cup's near
/// wall alone and is laid over the slush, so it must be see-through wherever the child has put nothing.
inline constexpr Vec2 cupFrontSize{480, 600};
/// From the middle of the cup's body down to its foot, and up to the hole in its lid.
inline constexpr float cupFoot = -256, cupHole = 450;
/// Both stand on the cup's floor: the slush as it is poured, and as it is captured, with room for what tops it.
inline constexpr Vec2 pouredSlushSize{408, 620}, toppedSlushSize{408, 710};

/// The layers of a cup, from the back to the front. All have their origin in the middle of its body.
struct Cup {
    Node& root;
    /// For what stands in the slush: the stream from the tap, the straw.
    Node& inSlush;
    /// Empty at first. It stands at y = 0 of its parent, and shows only within the cup.
    Image& slush;
    /// For what splashes on the slush or bubbles in it.
    Node& onSlush;
    /// Plain until it is given the child's picture.
    Image& front;
};

Cup addCup(Node& parent, Vec2 at, float scale, Vec2 slushSize);
Node& addLid(const Cup& cup);
/// An image for slush of that size, standing on the floor of a cup whose middle is the parent's origin.
Image& addSlush(Node& parent, Vec2 size);

/// A body of slush to be tinted, with ice glinting in it. `def` gives all but the picture.
Image& slushMass(Node& parent, NodeDef def);

} // namespace kitchen::Frostwick

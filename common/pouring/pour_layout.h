#pragma once

#include "engine/engine.h"

namespace kitchen {

/// Canvas units and seconds.
struct PourDef {
    /// Degrees; vessels pour to the left.
    float tilt = 60;
    /// The stream runs between these two times. The vessel tips before, and is upright again `settle` after.
    float from = 0.5f, until = 1.5f, settle = 0.4f;
    /// From the spout down to where the stream lands.
    float drop = 200;
    float width = 26;
    Color color = rgb(0x7FD4FA);
};

/// Tips `vessel`, whose pivot is its spout, and adds behind it the "Stream" that runs and splashes meanwhile.
Clip pouring(Node& vessel, const PourDef& def);

/// "Pitcher", a glass jug of water. Its pivot is the spout; it reaches 250 to the right of that and 236 down.
Node& addPitcher(Node& parent, Vec2 spout = {});
/// `pouring`, with the water in the jug keeping level.
Clip pitcherPouring(Node& pitcher, const PourDef& def);

} // namespace kitchen

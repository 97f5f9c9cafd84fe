#pragma once

#include "engine/engine.h"

namespace kitchen {

/// A puff of stars, for a step well done. It waits for `play`.
Particles& sparkleBurst(Node& parent, Vec2 at, std::string name = "Sparkles");
/// Stars and confetti over the whole screen, for a scene finished. It waits for `play`.
Particles& celebration(Node& parent, std::string name = "Celebration");
/// Stars that twinkle here and there in `area`, for as long as the node is on.
Particles& twinkles(Node& parent, Vec2 at, Vec2 area, std::string name = "Twinkles");

/// The soft shadow under something `width` wide that stands at `at`. Add it before the thing itself.
Node& groundShadow(Node& parent, Vec2 at, float width);

/// Makes the node drift up and down for ever. Its y then belongs to the animator.
Animator& bob(Node& node, float height, float period);

} // namespace kitchen

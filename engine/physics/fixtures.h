#pragma once

// Private to the physics: it shows Box2D.

#include <box2d/box2d.h>

#include "engine/physics/collider.h"

namespace kitchen {

inline b2Vec2 toBox(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromBox(b2Vec2 v) { return {v.x, v.y}; }

/// Calls `use` with each Box2D shape of the collider, after `place` has taken it from its node's space to world
/// units. A polygon comes as one convex shape if `filled`, and otherwise edge by edge.
void forEachBoxShape(const Collider& collider, const Affine& place, bool filled,
                     const std::function<void(const b2Shape&)>& use);

/// Whether the collider, where its node is now, reaches into the circle.
bool touches(const Collider& collider, Vec2 centre, float radius);

} // namespace kitchen

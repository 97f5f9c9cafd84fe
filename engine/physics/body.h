#pragma once

#include "engine/scene/node.h"

namespace kitchen {

/// Lets physics move the node, in the shape of its `Collider`; without a live collider it stays put. Its mass is 1.
/// A dynamic body keeps its place in the world when its parent moves, and jumps when its own position is set.
class Body final : public Component {
public:
    /// A kinematic body goes where its node goes, and pushes the dynamic ones.
    bool kinematic = false;
    /// Off, it neither moves nor stops anything.
    bool simulated = true;
    bool fixedRotation = false;
    float gravityScale = 1;
    /// World units and degrees per second.
    Vec2 velocity{};
    float angularVelocity = 0;

    /// Pushes during the next physics step.
    void addForce(Vec2 force) { force_ += force; }
    void halt() {
        velocity = force_ = {};
        angularVelocity = 0;
    }

private:
    friend class Physics;
    Vec2 force_{};
};

} // namespace kitchen

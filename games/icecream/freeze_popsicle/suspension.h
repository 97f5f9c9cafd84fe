#pragma once

#include <span>

#include "engine/engine.h"

namespace kitchen::Icecream {

/// The thick juice in a mould. It slows the bodies that become its node's children and lets each sink to a depth of
/// its own: left to themselves they would all lie in the tip, under the chocolate.
class Suspension final : public Component {
public:
    /// In the order of arrival; the node's canvas units.
    std::span<const Vec2> restingPlaces;

private:
    void onPhysicsStep() override;
};

} // namespace kitchen::Icecream

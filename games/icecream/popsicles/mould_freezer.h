#pragma once

#include "common/freezer/freezer_layout.h"

namespace kitchen::Icecream {

/// A mould shrinks to 0.28 as it goes in, which the compartment enlarges until it is filled.
inline constexpr float compartmentZoom = 1.35f, mouldScaleInFreezer = 0.28f * compartmentZoom;

/// Where the freezer is while it is off the screen.
inline constexpr float freezerParkedX = -920;

inline Freezer& addMouldFreezer(Node& parent, float y) {
    Freezer& freezer = addFreezer(parent, {freezerParkedX, y});
    freezer.node().child("AnimationHolder/MoldHolder2").setScale(compartmentZoom);
    return freezer;
}

/// Takes the freezer away from `x`, to leave the room to the finished popsicle.
inline Track freezerLeaving(Freezer& freezer, float x) {
    return keys::x(freezer.node(), {{0, x}, {0.8f, freezerParkedX, Ease::In}});
}

/// Slides a mould out to `world` while it grows to `scale`, at `rate` slides a second.
inline Sequence takeOut(Ref<Node> mould, Vec2 world, float scale, float rate) {
    const Vec2 from = mould->worldPosition();
    const float fromScale = mould->scale.x;
    const auto step = [&](float t) {
        mould->setWorldPosition(lerp(from, world, t));
        mould->setScale(lerp(fromScale, scale, t));
    };
    co_await tween(rate, step, Tick::PhysicsStep);
}

} // namespace kitchen::Icecream

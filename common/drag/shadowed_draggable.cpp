/*
 * Fades an item's shadow out when it is lifted and in again when it returns, and flies the item
 * home.
 */
#include "common/drag/shadowed_draggable.h"

namespace kitchen {

void ShadowedDraggable::setShadow(float alpha) {
    if (Shadow) Shadow->color = white.withAlpha(clamp01(alpha));
}

Sequence ShadowedDraggable::HideShadow() {
    co_await tween(10, [&](float t) { setShadow(1 - t); });
}

Sequence ShadowedDraggable::ShowShadow() {
    co_await tween(5, [&](float t) { setShadow(t); });
}

Sequence ShadowedDraggable::flyHome() {
    const Vec2 from = node().worldPosition();
    const auto step = [&](float t) {
        node().setWorldPosition(lerp(from, StartPosition, t));
        // The shadow comes back in the last fifth of the flight: at t = 0.9 it is at half
        // strength, at 1 full.
        if (t > 0.8f) setShadow((t - 0.8f) * 5);
    };
    co_await tween(2, step, Tick::PhysicsStep);
    node().setParent(*ParentOld);
}

} // namespace kitchen

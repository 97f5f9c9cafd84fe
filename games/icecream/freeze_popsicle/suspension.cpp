#include "games/icecream/freeze_popsicle/suspension.h"

#include "engine/physics/body.h"

namespace kitchen::Icecream {

void Suspension::onPhysicsStep() {
    // The speed that a piece tends to for each unit of its way, and the share of the difference made up in a step.
    constexpr float pull = 2.5f, drag = 0.2f;
    for (int i = 0; i < node().childCount(); ++i) {
        const Node& piece = node().child(i);
        Body& body = piece.get<Body>();
        if (body.kinematic) continue;
        const Vec2 rest = node().toCanvas()(restingPlaces[size_t(i) % restingPlaces.size()]) / canvasPerWorld;
        body.gravityScale = 0;
        body.velocity = lerp(body.velocity, (rest - piece.worldPosition()) * pull, drag);
        body.angularVelocity *= 1 - drag / 4;
    }
}

} // namespace kitchen::Icecream

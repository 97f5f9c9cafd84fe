/*
 * Turns a box into a four-cornered polygon, and keeps each collider known to its stage's physics
 * from creation to destruction.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/stage.h"

namespace kitchen {

Shape Shape::box(Vec2 size, Vec2 centre) {
    const Rect rect = Rect::around(centre, size);
    return polygon({rect.at({0, 0}), rect.at({1, 0}), rect.at({1, 1}), rect.at({0, 1})});
}

void Collider::onCreate() { stage().physics().add(*this); }
void Collider::onDestroy() { stage().physics().remove(*this); }

} // namespace kitchen

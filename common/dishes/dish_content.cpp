/*
 * Switches a dish's pieces between riding along, falling freely and lying still, by setting their
 * bodies and colliders together with the dish's wall.
 */
#include "common/dishes/dish_content.h"

namespace kitchen {

void DishContent::ChangeSprites(const Sprite& sprite) const {
    for (Ref<Collider> piece : collidersDishContent) piece->node().image().setSprite(sprite);
}

void DishContent::DisableColliders() const {
    DisableRigidbodys();
    for (Ref<Collider> piece : collidersDishContent) piece->setEnabled(false);
}

void DishContent::EnableColliders() const {
    colliderDish->setEnabled(true);
    for (Ref<Collider> piece : collidersDishContent) {
        piece->setEnabled(true);
        Body& body = piece->node().get<Body>();
        body.kinematic = false;
        body.simulated = true;
    }
}

// Leaves the pieces' own colliders as they are. Solid pieces stay in the simulation but kinematic,
// so they can be landed on without being pushed away.
void DishContent::DisableRigidbodys(bool solid) const {
    colliderDish->setEnabled(false);
    for (Ref<Collider> piece : collidersDishContent) {
        Body& body = piece->node().get<Body>();
        body.halt();
        body.kinematic = true;
        body.simulated = solid;
    }
}

} // namespace kitchen

#pragma once

#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace kitchen {

/// A dish's wall, the animator that tips it, and its pieces, each a picture with a body.
struct DishContent {
    Ref<Animator> animDish;
    Ref<Collider> colliderDish;
    std::vector<Ref<Collider>> collidersDishContent;
    /// The pieces' parent at first.
    Ref<Node> DishContentParent;

    void ChangeSprites(const Sprite& sprite) const;

    /// The pieces ride along with the dish.
    void DisableColliders() const;
    /// The pieces are let loose, to fall as the dish tips.
    void EnableColliders() const;
    /// The pieces stop where they lie. `solid` ones hold up what is poured on them later.
    void DisableRigidbodys(bool solid = false) const;
};

} // namespace kitchen

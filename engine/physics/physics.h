#pragma once

#include "engine/core/screen.h"
#include "engine/physics/collider.h"

namespace kitchen {

struct RayHit {
    Ref<Collider> collider;
    /// Where the ray met the node's rectangle, in shares of it: the texture coordinates of a picture that fills it.
    Vec2 uv;
};

/// The world of bodies and colliders, in world units, with the earth's gravity.
class Physics final {
public:
    explicit Physics(Screen screen);
    ~Physics();

    /// The live colliders that a circle touches: lowest `Node::depth` first, then the youngest first.
    std::vector<Ref<Collider>> overlapCircle(Vec2 centre, float radius, Layers layers = allLayers) const;
    std::vector<Ref<Collider>> overlapPoint(Vec2 point, Layers layers = allLayers) const {
        return overlapCircle(point, 0, layers);
    }
    /// The first collider that a ray from the camera through a screen position meets.
    std::optional<RayHit> rayThrough(Vec2 pixel, Layers layers = allLayers) const;

    void add(Collider& collider);
    void remove(const Collider& collider);
    void step();
    /// Puts the nodes of dynamic bodies where their bodies are.
    void placeNodes();

private:
    struct Piece;
    struct World;

    void prepare(Piece& piece);

    Screen screen_;
    std::unique_ptr<World> world_;
};

} // namespace kitchen

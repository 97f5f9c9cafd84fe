#pragma once

#include "engine/scene/node.h"

namespace kitchen {

/// An outline in its node's space, in canvas units. It moves, turns and scales with the node.
struct Shape {
    enum class Kind { NodeRect, Circle, Polygon, Line };

    Kind kind = Kind::NodeRect;
    /// The corners; a circle's centre.
    std::vector<Vec2> points;
    float radius = 0;

    /// The node's rectangle, whatever size it has at the time.
    static Shape nodeRect() { return {}; }
    static Shape circle(float radius, Vec2 centre = {}) { return {Kind::Circle, {centre}, radius}; }
    static Shape box(Vec2 size, Vec2 centre = {});
    /// Queries see it filled. On a `Body` it must be convex, with at most 8 corners; without one it may have any
    /// form, and bodies meet its rim from either side.
    static Shape polygon(std::vector<Vec2> corners) { return {Kind::Polygon, std::move(corners)}; }
    /// An open wall, solid from both sides: a bowl, a mould.
    static Shape line(std::vector<Vec2> points) { return {Kind::Line, std::move(points)}; }

    bool operator==(const Shape&) const = default;
};

/// A bit for each layer; queries take a mask of them.
using Layers = uint32_t;
inline constexpr Layers defaultLayer = 1, allLayers = ~0u;

/// Gives its node a shape for queries and, unless it is a trigger, for bodies to bump into. Counts only while live.
class Collider final : public Component {
public:
    explicit Collider(Shape shape = {}) : shape(std::move(shape)) {}

    Shape shape;
    Layers layer = defaultLayer;
    /// A trigger is found by queries and stops nothing.
    bool trigger = false;
    float friction = 0.4f, bounce = 0;

private:
    void onCreate() override;
    void onDestroy() override;
};

} // namespace kitchen

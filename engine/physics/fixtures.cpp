/*
 * Turns a collider's outline into Box2D shapes in world units, and tests outlines against a
 * circle. Simulation and queries share the same path: corners are taken from the shape or the
 * node's current rectangle, transformed, and passed on as a circle, one convex polygon or single
 * edges. Queries work on edges, so they need a separate test for points inside.
 */
#include "engine/physics/fixtures.h"

namespace kitchen {
namespace {

std::vector<Vec2> cornersOf(const Collider& collider, const Affine& place) {
    const Rect rect = collider.node().rect();
    std::vector<Vec2> corners = collider.shape.kind == Shape::Kind::NodeRect
                                    ? Shape::box(rect.size(), rect.centre()).points
                                    : collider.shape.points;
    for (Vec2& corner : corners) corner = place(corner);
    return corners;
}

bool encloses(const std::vector<Vec2>& corners, Vec2 p) {
    bool inside = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        // Each edge that crosses the point's height to its right flips the answer, so an odd count
        // means inside. A level edge fails the first test, which keeps the division from meeting
        // zero.
        inside ^= (a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y);
    }
    return inside;
}

/// Box2D aborts on a polygon with next to no area.
bool isSubstantial(const std::vector<Vec2>& corners) {
    float twiceArea = 0;
    for (size_t i = 0; i < corners.size(); ++i)
        twiceArea += b2Cross(toBox(corners[i]), toBox(corners[(i + 1) % corners.size()]));
    return std::abs(twiceArea) > 0.005f;
}

} // namespace

void forEachBoxShape(const Collider& collider, const Affine& place, bool filled,
                     const std::function<void(const b2Shape&)>& use) {
    const Shape& shape = collider.shape;
    const std::vector<Vec2> corners = cornersOf(collider, place);
    if (shape.kind == Shape::Kind::Circle) {
        b2CircleShape circle;
        circle.m_p = toBox(corners[0]);
        // A Box2D circle cannot become an ellipse, so the longer axis decides: radius 3 under axes
        // of length 1 and 2 becomes 6.
        circle.m_radius = shape.radius * std::max(length(place.xAxis), length(place.yAxis));
        return use(circle);
    }
    const bool closed = shape.kind != Shape::Kind::Line;
    // The count is checked before the copy because `points` has a fixed size. Outlines that fail
    // here fall through to edges.
    if (closed && filled && corners.size() <= b2_maxPolygonVertices && isSubstantial(corners)) {
        b2Vec2 points[b2_maxPolygonVertices];
        std::ranges::transform(corners, points, toBox);
        b2PolygonShape polygon;
        polygon.Set(points, int32(corners.size()));
        return use(polygon);
    }
    // Four points give four edges when closed and three when open. Adding to `i`, not subtracting
    // from the size, keeps an empty outline from wrapping round.
    for (size_t i = 0; i + !closed < corners.size(); ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        if (distance(from, to) < b2_linearSlop) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(toBox(from), toBox(to));
        use(edge);
    }
}

bool touches(const Collider& collider, Vec2 centre, float radius) {
    const Affine place = Affine::of({}, 0, Vec2(1 / canvasPerWorld)) * collider.node().toCanvas();
    const Shape::Kind kind = collider.shape.kind;
    if (kind == Shape::Kind::NodeRect || kind == Shape::Kind::Polygon) {
        // A small circle deep inside an outline meets none of its edges, so its centre is tested
        // first.
        if (encloses(cornersOf(collider, place), centre)) return true;
        if (radius == 0) return false;
    }
    b2CircleShape probe;
    probe.m_p = toBox(centre);
    probe.m_radius = radius;
    const b2Transform identity({0, 0}, b2Rot(0));
    bool hit = false;
    forEachBoxShape(collider, place, false,
                    [&](const b2Shape& part) { hit = hit || b2TestOverlap(&part, 0, &probe, 0, identity, identity); });
    return hit;
}

} // namespace kitchen

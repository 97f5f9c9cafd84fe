#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <numbers>

namespace kitchen {

using Vec2 = glm::vec2;
using IVec2 = glm::ivec2;
using glm::distance;
using glm::length;

/// Layouts are in canvas units; game rules and physics are in world units. Both have y up and (0, 0) mid-screen.
inline constexpr float canvasHeight = 1400;
inline constexpr float canvasPerWorld = 140;

inline constexpr float pi = std::numbers::pi_v<float>;
constexpr float radians(float degrees) { return degrees * pi / 180; }
constexpr float degrees(float radians) { return radians * 180 / pi; }
constexpr float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

/// Stops at the ends: `t` is clamped to 0..1.
constexpr float lerp(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * clamp01(t); }
inline Vec2 lerp(Vec2 from, Vec2 to, float t) { return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)}; }

/// Turns the short way round; in degrees.
inline float lerpAngle(float from, float to, float t) { return from + std::remainder(to - from, 360.0f) * clamp01(t); }

/// The unit vector `degrees` anticlockwise from the x axis.
inline Vec2 heading(float degrees) { return {std::cos(radians(degrees)), std::sin(radians(degrees))}; }

/// An upright rectangle; (x, y) is its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
    static Rect around(Vec2 centre, Vec2 size) { return between(centre - size / 2.0f, centre + size / 2.0f); }

    Vec2 low() const { return {x, y}; }
    Vec2 high() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 centre() const { return at({0.5f, 0.5f}); }
    /// The point at the given shares of the width and the height.
    Vec2 at(Vec2 share) const { return low() + size() * share; }
    /// The part that `shares`, a rectangle within the unit square, stands for.
    Rect part(Rect shares) const { return between(at(shares.low()), at(shares.high())); }
    Rect grown(float margin) const { return between(low() - margin, high() + margin); }

    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool overlaps(Rect o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    Rect joined(Rect o) const { return between(glm::min(low(), o.low()), glm::max(high(), o.high())); }
    Rect clipped(Rect o) const {
        const Vec2 corner = glm::max(low(), o.low());
        return between(corner, glm::max(corner, glm::min(high(), o.high())));
    }
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect unitSquare{0, 0, 1, 1};

/// Maps one plane onto another: where the x axis, the y axis and the origin go.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    static Affine of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : heading(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A map that flattens the plane has no inverse; it then only undoes the shift.
    Affine inverse() const {
        const float d = determinant();
        if (std::abs(d) < 1e-12f) return {.origin = -origin};
        Affine back{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d};
        back.origin = -back.direction(origin);
        return back;
    }

    /// The upright box round the mapped rectangle.
    Rect bounds(Rect rect) const {
        return Rect::around((*this)(rect.centre()), glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height));
    }
    bool operator==(const Affine&) const = default;
};

} // namespace kitchen

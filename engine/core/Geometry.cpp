/*
 * Computes the bounds of mapped rectangles and composes and inverts affine maps.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    // Under a rotation or flip any corner may become the leftmost or lowest, so all four are
    // mapped.
    const Point p = apply(rect.at(0, 0)), q = apply(rect.at(1, 0)), r = apply(rect.at(0, 1)), s = apply(rect.at(1, 1));
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::then(const Transform& outer) const {
    // Only the translation goes through the whole outer map; the other four numbers are
    // directions, which outer's translation must not move.
    const Point origin = outer.apply(Point(tx, ty));
    return {outer.a * a + outer.c * b,
            outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    // What is scaled to nothing has no inside: every point maps far outside it.
    constexpr float kFarAway = -1e9f;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    // For a scale of 2 and tx of 10, x maps to x / 2 - 5, so 10 returns to 0.
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine

#pragma once

#include "engine/base/Maths.h"

#include <vector>

namespace Bake {

/// The corners of a flat figure, in order; the last is joined to the first.
using Outline = std::vector<Vec2>;

namespace Outlines {

Outline Rectangle(Vec2 min, Vec2 max);
Outline Ellipse(Vec2 centre, Vec2 radii, int corners);
/// Replaces each corner by a curve of `steps` sides that starts `radius` before it, or half way along a short side.
Outline Rounded(const Outline& outline, float radius, int steps = 2);
/// Moves every side outward, or inward for a negative distance.
Outline Grown(const Outline& outline, float distance);
/// What lies of a convex outline to the left of the line through two points.
Outline LeftOf(const Outline& outline, Vec2 from, Vec2 to);
/// The convex hull, anticlockwise.
Outline Hull(Outline points);
/// Positive when the corners run anticlockwise.
float Area(const Outline& outline);
/// Indices, three to an anticlockwise triangle. The outline may be concave but must not cross itself.
std::vector<size_t> Triangulate(const Outline& outline);

} // namespace Outlines
} // namespace Bake

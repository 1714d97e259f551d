/*
 * Makes, reshapes and triangulates polygons given as rings of points, whose last point joins the
 * first without repeating it. Turn is the base of it all: its sign tells on which side of a line a
 * point lies, and its sums give the area. Orientation matters, with counterclockwise positive;
 * Grown and Triangulate accept both directions by checking Area first.
 */
#include "bake/mesh/Outline.h"

#include <algorithm>
#include <numeric>

namespace Bake::Outlines {
namespace {

/// Positive when a, b, c turn left.
float Turn(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

template <class T>
const T& Before(const std::vector<T>& ring, size_t i)
{
    // The size is added first because the index is unsigned and would wrap below zero at i = 0.
    return ring[(i + ring.size() - 1) % ring.size()];
}

template <class T>
const T& After(const std::vector<T>& ring, size_t i)
{
    return ring[(i + 1) % ring.size()];
}

bool IsEar(const Outline& outline, const std::vector<size_t>& ring, size_t i)
{
    const Vec2 &a = outline[Before(ring, i)], &b = outline[ring[i]], &c = outline[After(ring, i)];
    // Expects a counterclockwise ring. A straight corner counts as an ear, and points that
    // coincide with the triangle's corners don't block it, so repeated points can be cut away.
    return Turn(a, b, c) >= 0 && std::ranges::none_of(ring, [&](size_t other) {
               const Vec2& p = outline[other];
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

} // namespace

Outline Rectangle(Vec2 min, Vec2 max)
{
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

Outline Ellipse(Vec2 centre, Vec2 radii, int corners)
{
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(corners);
        outline.push_back(centre + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

// Bends each corner along a quadratic curve with `steps` + 1 points; `steps` must be at least 1.
// The radius is the length cut off each side, so 0.1 at a right angle brings the curve's middle to
// 0.025 from both sides.
Outline Rounded(const Outline& outline, float radius, int steps)
{
    if (radius <= 0)
        return outline;
    Outline rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2& corner = outline[i];
        const auto toward = [&](Vec2 other) {
            // Cuts from both ends of a side take at most 0.96 of it, so they never cross.
            return glm::mix(corner, other, std::min(0.48f, radius / glm::distance(corner, other)));
        };
        const Vec2 from = toward(Before(outline, i)), to = toward(After(outline, i));
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return rounded;
}

Outline Grown(const Outline& outline, float distance)
{
    constexpr float SharpestMitre = 0.25f;
    const float outward = Area(outline) > 0 ? distance : -distance;
    const auto right = [](Vec2 side) { return glm::normalize(Vec2(side.y, -side.x)); };
    Outline grown;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 in = right(outline[i] - Before(outline, i)), out = right(After(outline, i) - outline[i]);
        // Dividing by 1 + the cosine keeps the sides exactly `distance` away: a right angle moves
        // by (d, d), a straight point by d. The floor of 0.25 limits spikes at sharp corners to
        // about 2.8 d. Neighbouring points must differ.
        grown.push_back(outline[i] + (in + out) * outward / std::max(SharpestMitre, 1 + glm::dot(in, out)));
    }
    return grown;
}

Outline LeftOf(const Outline& outline, Vec2 from, Vec2 to)
{
    Outline left;
    for (size_t i = 0; i < outline.size(); ++i) {
        const float here = Turn(from, to, outline[i]), next = Turn(from, to, After(outline, i));
        if (here >= 0)
            left.push_back(outline[i]);
        // Strictly opposite signs are needed, so a point on the line is not added twice. With 2
        // here and -1 next, the crossing lies 2/3 along the side.
        if (here * next < 0)
            left.push_back(glm::mix(outline[i], After(outline, i), here / (here - next)));
    }
    return left;
}

Outline Hull(Outline points)
{
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    Outline hull;
    // The first round builds the lower edge from left to right, the second the upper one back,
    // giving a counterclockwise hull. `start` stops the second round from eating into the first.
    for (int half = 0; half < 2 && !points.empty(); ++half) {
        const size_t start = hull.size();
        for (const Vec2& point : points) {
            while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 1e-7f)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of a half opens the next one, so it is dropped here; a single point
        // therefore gives an empty hull.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

float Area(const Outline& outline)
{
    float twice = 0;
    // Triangles outside a hollow count negative and cancel out.
    for (size_t i = 0; i < outline.size(); ++i)
        twice += Turn(outline[0], outline[i], After(outline, i));
    return twice / 2;
}

std::vector<size_t> Triangulate(const Outline& outline)
{
    std::vector<size_t> ring(outline.size()), triangles;
    std::iota(ring.begin(), ring.end(), 0);
    if (Area(outline) < 0)
        std::ranges::reverse(ring);
    while (ring.size() >= 3) {
        size_t ear = 0;
        // When no corner passes, the last is cut anyway, so the ring shrinks each round and the
        // loop ends. n corners, three or more, give n - 2 triangles.
        while (ear + 1 < ring.size() && !IsEar(outline, ring, ear))
            ++ear;
        triangles.insert(triangles.end(), {Before(ring, ear), ring[ear], After(ring, ear)});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

} // namespace Bake::Outlines

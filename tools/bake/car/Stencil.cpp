/*
 * Clips the triangles of a skin against a convex outline in a projected plane, mixing vertices
 * along the cut so that the pieces still follow the curve. Inside and Outside share Divide, so one
 * stencil splits a skin into two meshes that meet at the same cut. Lifted and BorderWalls turn a
 * cut patch into a raised or sunken one, and Probe finds a point of a mesh by casting a ray.
 */
#include "bake/car/Stencil.h"

#include <glm/gtx/intersect.hpp>

#include <algorithm>
#include <limits>

namespace Bake {
namespace {

using Corners = std::vector<MeshVertex>;

// `outside` gets one polygon per edge of the hull, possibly an empty one. Once `inside` runs empty
// the polygons no longer matter, because the face is then kept whole.
struct Division {
    Corners inside;
    std::vector<Corners> outside;
};

/// Leaves in `polygon` what lies left of the line from `a` to `b`, and returns the rest.
Corners SplitOff(Corners& polygon, const Stencil& stencil, Vec2 a, Vec2 b)
{
    // Twice the signed area of a, b and the point: positive on the left, zero on the line, which
    // counts as left. The hull must therefore run counter-clockwise.
    const auto side = [&](const MeshVertex& vertex) {
        const Vec2 point = stencil.project(vertex) - a;
        return (b.x - a.x) * point.y - (b.y - a.y) * point.x;
    };
    Corners left, right;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const MeshVertex &here = polygon[i], &next = polygon[(i + 1) % polygon.size()];
        const float from = side(here), to = side(next);
        (from >= 0 ? left : right).push_back(here);
        if ((from >= 0) != (to >= 0)) {
            // With `from` = 3 and `to` = -1 the cut lies 3/4 of the way to `next`. The signs
            // differ here, so the divisor is not zero. Both halves get the same vertex and leave
            // no gap.
            left.push_back(Mix(here, next, from / (from - to)));
            right.push_back(left.back());
        }
    }
    polygon = std::move(left);
    return right;
}

Division Divide(const MeshFace& face, const Stencil& stencil, const Outline& hull)
{
    if (hull.size() < 3 || !stencil.reaches(face))
        return {};
    Division division{{face.corners.begin(), face.corners.end()}};
    // After i cuts `inside` lies left of the first i edges. A piece cut off earlier is not cut
    // again, so the pieces do not overlap and stay convex, as a fan needs.
    for (size_t i = 0; i < hull.size() && !division.inside.empty(); ++i)
        division.outside.push_back(SplitOff(division.inside, stencil, hull[i], hull[(i + 1) % hull.size()]));
    return division;
}

bool HasEdge(const MeshBuilder& mesh, Vec3 from, Vec3 to)
{
    // Neighbouring faces work out their cut vertices separately, so the ends of a shared edge may
    // differ slightly.
    constexpr float Tolerance = 2e-4f;
    return std::ranges::any_of(mesh.Faces(), [&](const MeshFace& face) {
        for (size_t i = 0; i < 3; ++i)
            if (glm::distance(face.corners[i].position, from) < Tolerance &&
                glm::distance(face.corners[(i + 1) % 3].position, to) < Tolerance)
                return true;
        return false;
    });
}

} // namespace

MeshBuilder Stencil::Inside(const MeshBuilder& skin) const
{
    const Outline hull = Outlines::Hull(outline);
    MeshBuilder patch;
    for (const MeshFace& face : skin.Faces())
        patch.AddFan(Divide(face, *this, hull).inside);
    return patch;
}

MeshBuilder Stencil::Outside(const MeshBuilder& skin) const
{
    const Outline hull = Outlines::Hull(outline);
    MeshBuilder rest;
    for (const MeshFace& face : skin.Faces()) {
        const Division division = Divide(face, *this, hull);
        // A face that the outline misses goes back whole, since its fragments would only add
        // needless triangles.
        if (division.inside.empty()) {
            rest.AddFace(face);
            continue;
        }
        for (const Corners& polygon : division.outside)
            rest.AddFan(polygon);
    }
    return rest;
}

MeshBuilder Lifted(MeshBuilder patch, float distance)
{
    return patch.ForEachVertex([distance](MeshVertex& vertex) { vertex.position += vertex.normal * distance; });
}

MeshBuilder BorderWalls(const MeshBuilder& patch, const std::function<Vec3(const MeshVertex&)>& offset)
{
    constexpr float CentrePlane = 1e-4f;
    MeshBuilder walls;
    for (const MeshFace& face : patch.Faces()) {
        for (size_t i = 0; i < 3; ++i) {
            const MeshVertex &a = face.corners[i], &b = face.corners[(i + 1) % 3];
            const bool joinsMirrorImage = a.position.x < CentrePlane && b.position.x < CentrePlane;
            // Two neighbours wound alike run along their shared edge in opposite directions. An
            // edge without a partner from b to a is therefore on the border.
            if (!joinsMirrorImage && !HasEdge(patch, b.position, a.position))
                walls.AddQuad(a.position, b.position, b.position + offset(b), a.position + offset(a));
        }
    }
    return walls.Smooth();
}

std::optional<MeshVertex> Probe(const MeshBuilder& mesh, Vec3 origin, Vec3 direction)
{
    std::optional<MeshVertex> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const MeshFace& face : mesh.Faces()) {
        const auto& [a, b, c] = face.corners;
        Vec2 weights;
        float distance = 0;
        // `weights` belong to b and c, and a has the remainder. The last test drops faces that
        // look away from the origin, such as the far side of a body.
        if (glm::intersectRayTriangle(origin, direction, a.position, b.position, c.position, weights, distance) &&
            distance < nearestDistance && glm::dot(face.Normal(), direction) < 0) {
            nearestDistance = distance;
            const Vec3 normal = a.normal + (b.normal - a.normal) * weights.x + (c.normal - a.normal) * weights.y;
            nearest = {origin + direction * distance, glm::normalize(normal)};
        }
    }
    return nearest;
}

} // namespace Bake

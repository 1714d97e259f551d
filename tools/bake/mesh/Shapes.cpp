/*
 * Builds meshes from sections, rings of points that Loft joins pair by pair with quads. Box,
 * BevelledBox and Tube go through SolidLoft, which adds a fan at each end; Lathe uses Loft alone,
 * and Extrude caps with Polygon so that its outline may be concave. Winding decides which way a
 * face looks, so the direction and order of the points matter throughout.
 */
#include "bake/mesh/Shapes.h"

#include <algorithm>
#include <stdexcept>

namespace Bake::Shapes {
namespace {

std::vector<Vec3> AtDepth(const Outline& outline, float z)
{
    std::vector<Vec3> section;
    for (const Vec2& point : outline)
        section.emplace_back(point, z);
    return section;
}

// A fan from the first point, which covers the section only if it is convex. Anticlockwise points
// give faces towards +z, and fewer than three give none.
MeshBuilder Cap(const std::vector<Vec3>& section)
{
    MeshBuilder cap;
    for (size_t i = 2; i < section.size(); ++i)
        cap.AddTriangle(section[0], section[i - 1], section[i]);
    return cap;
}

} // namespace

MeshBuilder Box(Vec3 size)
{
    return Box(size * -0.5f, size * 0.5f);
}

MeshBuilder Box(Vec3 min, Vec3 max)
{
    // Sorted on each axis, since a reversed z would put the sections in the wrong order and turn
    // the box inside out.
    const Vec3 low = glm::min(min, max), high = glm::max(min, max);
    const Outline face = Outlines::Rectangle(Vec2(low), Vec2(high));
    return SolidLoft({AtDepth(face, low.z), AtDepth(face, high.z)});
}

MeshBuilder BevelledBox(Vec3 size, float bevel)
{
    const Vec3 half = size * 0.5f;
    // With a size of 2 and a bevel of 0.1, the ends at z = ±1 reach 0.9 and have corners cut by
    // 0.04, while the sections at z = ±0.9 reach 1 with cuts of 0.1. The cut stays above zero at
    // the ends, so neighbouring points never fall together.
    const auto section = [&](float inset, float z) {
        const Vec2 corner = Vec2(half) - inset;
        return AtDepth(Outlines::Rounded(Outlines::Rectangle(-corner, corner), bevel - inset * 0.6f, 1), z);
    };
    return SolidLoft(
        {section(bevel, -half.z), section(0, bevel - half.z), section(0, half.z - bevel), section(bevel, half.z)});
}

MeshBuilder Loft(const Sections& sections, bool closed)
{
    MeshBuilder skin;
    const size_t points = sections.front().size();
    const size_t spans = closed ? points : points - 1;
    // The position wraps round but u does not: with 4 closed points the last quad joins points 3
    // and 0 while u runs from 0.75 to 1, not back to 0.
    const auto vertex = [&](size_t section, size_t point) {
        return MeshVertex{.position = sections[section][point % points],
                          .uv = Vec2(point, section) / Vec2(spans, sections.size() - 1)};
    };
    for (size_t s = 0; s + 1 < sections.size(); ++s)
        for (size_t p = 0; p < spans; ++p)
            skin.AddFan(std::array{vertex(s, p), vertex(s, p + 1), vertex(s + 1, p + 1), vertex(s + 1, p)});
    for (MeshFace& face : skin.Faces())
        face.corners[0].normal = face.corners[1].normal = face.corners[2].normal = face.Normal();
    return skin;
}

MeshBuilder SolidLoft(const Sections& sections)
{
    // Both fans face +z as built, so the first is flipped to look out of the solid.
    return Loft(sections, true).Add(Cap(sections.front()).Flip()).Add(Cap(sections.back()));
}

MeshBuilder Lathe(const std::vector<Vec2>& profile, int sides)
{
    // The negative radius reverses the circle. Laid in (x, z) instead of (x, y), it would
    // otherwise make a climbing profile face inward.
    const Outline circle = Outlines::Ellipse({0, 0}, {1, -1}, sides);
    Sections rings;
    for (const Vec2& point : profile) {
        std::vector<Vec3>& ring = rings.emplace_back();
        for (const Vec2& around : circle)
            ring.emplace_back(around.x * point.x, point.y, around.y * point.x);
    }
    return Loft(rings, true);
}

MeshBuilder Sphere(float radius, int sides, int rings)
{
    // The poles are written out rather than computed, so that their radius is exactly 0. The
    // profile climbs, as Lathe needs to face outward.
    std::vector<Vec2> profile{{0, -radius}};
    for (int i = 1; i < rings; ++i) {
        const float angle = Pi * static_cast<float>(i) / static_cast<float>(rings);
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    profile.emplace_back(0, radius);
    return Lathe(profile, sides).ForEachVertex([](MeshVertex& vertex) {
        vertex.normal = glm::normalize(vertex.position);
    });
}

MeshBuilder Polygon(const Outline& outline)
{
    MeshBuilder polygon;
    const std::vector<Vec3> points = AtDepth(outline, 0);
    const std::vector<size_t> indices = Outlines::Triangulate(outline);
    for (size_t i = 0; i < indices.size(); i += 3)
        polygon.AddTriangle(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]);
    return polygon;
}

MeshBuilder Extrude(const Outline& outline, float depth)
{
    // Only the walls need the reversal, as Triangulate gives anticlockwise triangles for either
    // direction.
    Outline anticlockwise = outline;
    if (Outlines::Area(outline) < 0)
        std::ranges::reverse(anticlockwise);
    const Vec3 half(0, 0, depth / 2);
    return Loft({AtDepth(anticlockwise, -half.z), AtDepth(anticlockwise, half.z)}, true)
        .Add(Polygon(outline).Move(half))
        .Add(Polygon(outline).Flip().Move(-half));
}

MeshBuilder ExtrudeAcross(const Outline& outline, float width)
{
    return Extrude(outline, width).Rotate({0, -90, 0});
}

MeshBuilder Tube(const std::vector<Vec3>& path, float radius, int sides)
{
    if (path.size() < 2)
        throw std::runtime_error("a tube needs two points or more");
    const Outline circle = Outlines::Ellipse({0, 0}, Vec2(radius), sides);
    Sections rings;
    // Carrying the last ring's frame along keeps the pipe from twisting.
    Vec3 up = std::abs(glm::normalize(path[1] - path[0]).y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    for (size_t i = 0; i < path.size(); ++i) {
        // At an end one direction is zero and the other counts alone; in between, their sum
        // bisects the bend. Neighbouring points must differ and the path must not turn straight
        // back, or a zero vector would be normalized.
        const Vec3 in = i > 0 ? glm::normalize(path[i] - path[i - 1]) : Vec3(0);
        const Vec3 out = i + 1 < path.size() ? glm::normalize(path[i + 1] - path[i]) : Vec3(0);
        const Vec3 forward = glm::normalize(in + out);
        const Vec3 right = glm::normalize(glm::cross(up, forward));
        up = glm::cross(forward, right);
        std::vector<Vec3>& ring = rings.emplace_back();
        for (const Vec2& around : circle)
            ring.push_back(path[i] + right * around.x + up * around.y);
    }
    return SolidLoft(rings);
}

} // namespace Bake::Shapes

/*
 * Implements a triangle list with chainable edits. The adding methods end in AddFace or copy
 * finished faces, and the edits walk the list in place. Winding and stored normals are separate
 * data, so an operation that turns faces over has to treat both. Smooth rebuilds the normals from
 * the positions alone and discards what was stored.
 */
#include "bake/mesh/MeshBuilder.h"

#include <algorithm>
#include <map>

namespace Bake {
namespace {

/// Points nearer than a tenth of a millimetre count as one.
std::array<long, 3> PointKey(Vec3 point)
{
    // Coordinates are rounded to a grid, so 0.50004 and 0.49996 both become 5000.
    constexpr float StepsPerMetre = 1e4f;
    return {std::lround(point.x * StepsPerMetre), std::lround(point.y * StepsPerMetre),
            std::lround(point.z * StepsPerMetre)};
}

// The corners must lie apart, or a side of no length could not be normalised; Smooth removes faces
// without area first.
float CornerAngle(const MeshFace& face, size_t corner)
{
    const Vec3 at = face.corners[corner].position;
    const Vec3 next = glm::normalize(face.corners[(corner + 1) % 3].position - at);
    const Vec3 previous = glm::normalize(face.corners[(corner + 2) % 3].position - at);
    // Rounding can push the dot product just past 1, where acos gives no number.
    return std::acos(std::clamp(glm::dot(next, previous), -1.0f, 1.0f));
}

} // namespace

MeshVertex Mix(const MeshVertex& from, const MeshVertex& to, float t)
{
    // The normal is not made unit length again: halfway between two at right angles it measures
    // 0.71.
    return {Lerp(from.position, to.position, t), Lerp(from.normal, to.normal, t), Lerp(from.uv, to.uv, t),
            Lerp(from.color, to.color, t)};
}

Vec3 MeshFace::Normal() const
{
    // Compared with the cross product's length, which is twice the area. The exact zero returned
    // below it is what AddFace and Smooth test for.
    constexpr float LeastArea = 1e-8f;
    const Vec3 normal =
        glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    const float length = glm::length(normal);
    return length > LeastArea ? normal / length : Vec3(0);
}

Vec3 MeshFace::Centre() const
{
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

MeshBuilder& MeshBuilder::AddFace(const MeshFace& face)
{
    if (face.Normal() != Vec3(0))
        faces.push_back(face);
    return *this;
}

MeshBuilder& MeshBuilder::AddTriangle(Vec3 a, Vec3 b, Vec3 c)
{
    const Vec3 normal = MeshFace{{{{a}, {b}, {c}}}}.Normal();
    return AddFace({{{{a, normal}, {b, normal}, {c, normal}}}});
}

MeshBuilder& MeshBuilder::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d)
{
    // The diagonals give a normal even when two neighbouring corners coincide, and an average one
    // when the quad is bent. AddFace then drops the collapsed half.
    const Vec3 normal = glm::normalize(glm::cross(c - a, d - b));
    const MeshVertex corners[] = {{a, normal, {0, 0}}, {b, normal, {0, 1}}, {c, normal, {1, 1}}, {d, normal, {1, 0}}};
    return AddFan(corners);
}

MeshBuilder& MeshBuilder::AddFan(std::span<const MeshVertex> corners, int subMesh)
{
    // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4; fewer than three give none.
    for (size_t i = 2; i < corners.size(); ++i)
        AddFace({{corners[0], corners[i - 1], corners[i]}, subMesh});
    return *this;
}

MeshBuilder& MeshBuilder::Add(const MeshBuilder& other)
{
    // `other` must not be this mesh, as a vector cannot insert its own range. MirrorX and the
    // repeats add copies for that reason.
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    return *this;
}

MeshBuilder& MeshBuilder::Transform(const Mat4& matrix)
{
    // The inverse transpose keeps normals upright on their faces under uneven scaling: stretching
    // x by 2 turns the direction (1, 1, 0) into (0.5, 1, 0). The matrix must be invertible, so no
    // factor may be zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool mirrors = glm::determinant(matrix) < 0;
    for (MeshFace& face : faces) {
        for (MeshVertex& vertex : face.corners) {
            vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
            vertex.normal = glm::normalize(normalMatrix * vertex.normal);
        }
        if (mirrors)
            std::swap(face.corners[1], face.corners[2]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Move(Vec3 offset)
{
    return ForEachVertex([offset](MeshVertex& vertex) { vertex.position += offset; });
}

MeshBuilder& MeshBuilder::Scale(Vec3 factors)
{
    return Transform(Compose({}, {}, factors));
}

MeshBuilder& MeshBuilder::Rotate(Vec3 degrees)
{
    return Transform(Compose({}, Euler(degrees)));
}

MeshBuilder& MeshBuilder::MirrorX()
{
    return Add(MeshBuilder(*this).Scale({-1, 1, 1}));
}

MeshBuilder& MeshBuilder::RepeatAround(Vec3 axis, int count)
{
    // A copy, because this mesh grows in the loop. Each turn starts from it, so errors don't add
    // up; a count of 4 turns it by 90, 180 and 270 degrees.
    const MeshBuilder first = *this;
    for (int i = 1; i < count; ++i)
        Add(MeshBuilder(first).Transform(
            Compose({}, AngleAxis(360.0f * static_cast<float>(i) / static_cast<float>(count), axis))));
    return *this;
}

MeshBuilder& MeshBuilder::Repeat(Vec3 step, int count)
{
    const MeshBuilder first = *this;
    for (int i = 1; i < count; ++i)
        Add(MeshBuilder(first).Move(step * static_cast<float>(i)));
    return *this;
}

MeshBuilder& MeshBuilder::Flip()
{
    for (MeshFace& face : faces)
        std::swap(face.corners[1], face.corners[2]);
    return ForEachVertex([](MeshVertex& vertex) { vertex.normal = -vertex.normal; });
}

MeshBuilder& MeshBuilder::Paint(Vec4 color)
{
    return ForEachVertex([color](MeshVertex& vertex) { vertex.color = color; });
}

MeshBuilder& MeshBuilder::SetUv(Vec2 uv)
{
    return ForEachVertex([uv](MeshVertex& vertex) { vertex.uv = uv; });
}

MeshBuilder& MeshBuilder::SetSubMesh(int subMesh)
{
    for (MeshFace& face : faces)
        face.subMesh = subMesh;
    return *this;
}

// Moving vertices here neither updates normals nor drops faces that collapse.
MeshBuilder& MeshBuilder::ForEachVertex(const std::function<void(MeshVertex&)>& change)
{
    for (MeshFace& face : faces)
        std::ranges::for_each(face.corners, std::cref(change));
    return *this;
}

MeshBuilder& MeshBuilder::RemoveFaces(const std::function<bool(const MeshFace&)>& unwanted)
{
    std::erase_if(faces, unwanted);
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(float degrees)
{
    // Weighting by the corner's angle makes the result independent of how quads were split into triangles.
    struct Corner {
        // Points into `faces`, which must not be resized until the normals are written.
        MeshVertex* vertex;
        Vec3 faceNormal;
        float weight;
    };
    RemoveFaces([](const MeshFace& face) { return face.Normal() == Vec3(0); });
    std::map<std::array<long, 3>, std::vector<Corner>> points;
    for (MeshFace& face : faces)
        for (size_t i = 0; i < 3; ++i)
            points[PointKey(face.corners[i].position)].push_back(
                {&face.corners[i], face.Normal(), CornerAngle(face, i)});

    // The small slack lets faces at exactly the given angle blend.
    const float leastCosine = std::cos(glm::radians(degrees)) - 1e-5f;
    for (const auto& [key, corners] : points) {
        // Each corner gathers its own neighbours. At 35 degrees the limit is 0.82, so facets 18
        // degrees apart (0.95) blend and the sides of a box (0) stay hard. Where the sum cancels
        // out, the face's own normal stands in.
        for (const Corner& corner : corners) {
            Vec3 sum(0);
            for (const Corner& other : corners)
                if (glm::dot(corner.faceNormal, other.faceNormal) >= leastCosine)
                    sum += other.faceNormal * other.weight;
            corner.vertex->normal = glm::length(sum) > 1e-6f ? glm::normalize(sum) : corner.faceNormal;
        }
    }
    return *this;
}

MeshBounds MeshBuilder::Bounds() const
{
    if (faces.empty())
        return {};
    // Starting from a real corner keeps the origin out of the box unless the mesh reaches it.
    MeshBounds bounds{faces[0].corners[0].position, faces[0].corners[0].position};
    for (const MeshFace& face : faces) {
        for (const MeshVertex& vertex : face.corners) {
            bounds.min = glm::min(bounds.min, vertex.position);
            bounds.max = glm::max(bounds.max, vertex.position);
        }
    }
    return bounds;
}

} // namespace Bake

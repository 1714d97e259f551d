#pragma once

#include "engine/base/Maths.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace Bake {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    /// Stored with eight bits a channel and handed to the shader as it is.
    Vec4 color{1};

    bool operator==(const MeshVertex&) const = default;
};

/// Blends every attribute.
MeshVertex Mix(const MeshVertex& from, const MeshVertex& to, float t);

struct MeshFace {
    std::array<MeshVertex, 3> corners;
    int subMesh = 0;

    /// Along cross(b - a, c - a); zero for a face without area.
    Vec3 Normal() const;
    Vec3 Centre() const;
};

struct MeshBounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

/// A mesh under construction, in the game's axes: a plain list of triangles, whose equal vertices are joined only when
/// it is written. Every change applies to the whole mesh and returns it, so that pieces are made apart and then added:
///
///     sign.Add(Shapes::Box({2, 1, 0.1f}).Paint(green).Move({0, 5, 0}));
class MeshBuilder {
public:
    /// Faces without area are dropped.
    MeshBuilder& AddFace(const MeshFace& face);
    /// Flat shaded, facing along cross(b - a, c - a).
    MeshBuilder& AddTriangle(Vec3 a, Vec3 b, Vec3 c);
    /// As AddTriangle; the corners get the texture coordinates (0, 0), (0, 1), (1, 1) and (1, 0).
    MeshBuilder& AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A convex polygon.
    MeshBuilder& AddFan(std::span<const MeshVertex> corners, int subMesh = 0);
    MeshBuilder& Add(const MeshBuilder& other);

    /// A transform that mirrors also turns the faces over, so that they still look outward.
    MeshBuilder& Transform(const Mat4& matrix);
    MeshBuilder& Move(Vec3 offset);
    MeshBuilder& Scale(Vec3 factors);
    MeshBuilder& Scale(float factor) { return Scale(Vec3(factor)); }
    /// Euler degrees about the origin: z, then x, then y.
    MeshBuilder& Rotate(Vec3 degrees);
    /// Adds the mirror image across x = 0.
    MeshBuilder& MirrorX();
    /// Becomes `count` copies of itself, evenly turned about an axis through the origin.
    MeshBuilder& RepeatAround(Vec3 axis, int count);
    /// Becomes `count` copies of itself, each `step` beyond the last.
    MeshBuilder& Repeat(Vec3 step, int count);
    /// Turns inside out.
    MeshBuilder& Flip();

    MeshBuilder& Paint(Vec4 color);
    MeshBuilder& SetUv(Vec2 uv);
    MeshBuilder& SetSubMesh(int subMesh);
    MeshBuilder& ForEachVertex(const std::function<void(MeshVertex&)>& change);
    MeshBuilder& RemoveFaces(const std::function<bool(const MeshFace&)>& unwanted);
    /// Recomputes the normals: faces that meet at a point share one where they differ by less than the angle.
    MeshBuilder& Smooth(float degrees = 35);

    std::span<MeshFace> Faces() { return faces; }
    std::span<const MeshFace> Faces() const { return faces; }
    size_t TriangleCount() const { return faces.size(); }
    MeshBounds Bounds() const;

private:
    std::vector<MeshFace> faces;
};

} // namespace Bake

/*
 * Builds the bare geometry of one recipe part, and breaks faces into rock. ShapeOf picks the
 * builder from whichever shape field is filled, then applies roughness, crags and smoothing in
 * that order. Boxes go their own way because their walls may become Facade, while the other shapes
 * are Scenery throughout. Random numbers come from the caller's generator, so an additional draw
 * here changes what is built after it.
 */
#include "bake/world/PartShapes.h"

#include "bake/mesh/Shapes.h"

#include <utility>

namespace Bake::World {
namespace {

/// Gives the walls a whole number of bays and storeys, starting at some window so that no two are lit alike.
void AddWindows(MeshBuilder& box, Vec3 size, Vec2 bay, Random& random)
{
    constexpr int Variations = 40;
    const Vec2 first{random.Int(0, Variations), random.Int(0, Variations)};
    for (MeshFace& face : box.Faces()) {
        const Vec3 normal = face.Normal();
        if (std::abs(normal.y) > 0.5f)
            continue;
        // A wall that faces along x runs along z, and the other way round.
        const int across = std::abs(normal.x) > 0.5f ? 2 : 0;
        // A wall 10 m wide with bays of 3 m gets round(3.33) = 3 of them, and a very narrow one
        // still gets 1.
        const Vec2 count = glm::max(glm::round(Vec2(size[across], size.y) / bay), 1.0f);
        face.subMesh = Facade;
        // One unit of uv is one window. The formula expects an untapered box centred on x and z
        // with its foot at 0, so BoxOf calls this before it tapers.
        for (MeshVertex& vertex : face.corners)
            vertex.uv = first + Vec2(vertex.position[across] / size[across] + 0.5f, vertex.position.y / size.y) * count;
    }
}

MeshBuilder BoxOf(const Part& part, Random& random)
{
    const Vec3 size = *part.box;
    MeshBuilder box = Shapes::Box(size).Move({0, size.y / 2, 0}).SetSubMesh(Scenery);
    if (part.windows)
        AddWindows(box, size, Vec2(*part.windows), random);
    return box.ForEachVertex([&](MeshVertex& vertex) {
        // Only the upper corners are drawn in; the foot keeps its full size.
        if (vertex.position.y > size.y / 2)
            vertex.position *= Vec3(part.taper.x, 1, part.taper.y);
    });
}

MeshBuilder PanelOf(Vec2 size)
{
    const float half = size.x / 2;
    return MeshBuilder().AddQuad({-half, 0, 0}, {-half, size.y, 0}, {half, size.y, 0}, {half, 0, 0});
}

MeshBuilder RailOf(const std::vector<Vec2>& section, float length)
{
    Shapes::Sections ends(2);
    for (const Vec2& point : section) {
        ends[0].emplace_back(point, 0);
        ends[1].emplace_back(point, length);
    }
    return Shapes::Loft(ends);
}

// Fans out from the first corner and adds each triangle in both windings, so that the fin shows
// from either side. Fewer than three corners give an empty mesh.
MeshBuilder FinOf(const std::vector<Vec3>& corners)
{
    MeshBuilder fin;
    for (size_t i = 2; i < corners.size(); ++i)
        fin.AddTriangle(corners[0], corners[i - 1], corners[i]).AddTriangle(corners[0], corners[i], corners[i - 1]);
    return fin;
}

// The first filled field in this order decides the shape, and any later one is ignored. `sides` of
// 0 means the usual number for that shape.
MeshBuilder PlainShapeOf(const Part& part)
{
    const auto sides = [&](int usual) { return part.sides > 0 ? part.sides : usual; };
    if (part.blob)
        return Shapes::Sphere(1, sides(6), sides(6) * 2 / 3).Scale(*part.blob);
    if (part.panel || part.sign)
        return PanelOf(part.panel ? *part.panel : *part.sign);
    if (!part.lathe.empty())
        return Shapes::Lathe(part.lathe, sides(6));
    if (!part.plate.empty())
        return Shapes::Extrude(part.plate, part.depth);
    if (!part.rail.empty())
        return RailOf(part.rail, part.length);
    if (!part.beam.empty())
        return Shapes::Tube(part.beam, part.radius, sides(4));
    if (!part.fin.empty())
        return FinOf(part.fin);
    if (!part.loft.empty())
        return part.solid ? Shapes::SolidLoft(part.loft) : Shapes::Loft(part.loft);
    part.color.Fail("the part has no shape");
}

/// Moves every point by an amount that depends only on where it is, so that faces stay joined.
void Roughen(MeshBuilder& shape, float amount, uint32_t seed)
{
    constexpr float StepsPerMetre = 50;
    shape.ForEachVertex([&](MeshVertex& vertex) {
        // Rounding to 2 cm gives corners that meet the same seed, even when their coordinates
        // differ by a rounding error.
        const glm::i64vec3 point = glm::round(vertex.position * StepsPerMetre);
        vertex.position +=
            Random(seed + point.x * 7919 + point.y * 104729 + point.z * 15485863).InsideUnitSphere() * amount;
    });
}

} // namespace

// Puts a raised peak inside the face and repeats this for the three triangles around it. The outer
// edges are never split or moved, so neighbouring faces still meet without gaps.
MeshBuilder Craggy(const MeshFace& face, float size, Random& random)
{
    const auto& [a, b, c] = face.corners;
    // The square root of twice the area: a right triangle with legs of 2 m has an extent of 2. A
    // `size` of 0 would never end the recursion, which is why ShapeOf asks for more than 0.
    const float extent = std::sqrt(length(cross(b.position - a.position, c.position - a.position)));
    if (extent < size)
        return MeshBuilder().AddFace(face).Smooth(1);
    MeshVertex peak = Mix(Mix(a, b, random.Float(0.35f, 0.65f)), c, random.Float(0.25f, 0.45f));
    peak.position += face.Normal() * extent * random.Float(0.04f, 0.16f);
    peak.color *= Vec4(Vec3(random.Float(0.9f, 1.08f)), 1);
    MeshBuilder crags;
    for (const std::array<MeshVertex, 3>& corners : {std::array{a, b, peak}, {b, c, peak}, {c, a, peak}})
        crags.Add(Craggy({corners, face.subMesh}, size, random));
    return crags;
}

MeshBuilder ShapeOf(const Part& part, Random& random)
{
    constexpr float SmoothAngle = 62, FlatAngle = 1;
    MeshBuilder shape = part.box ? BoxOf(part, random) : PlainShapeOf(part).SetSubMesh(Scenery);
    // Roughening goes first, while the corners of the plain shape still coincide with their
    // neighbours'.
    if (part.rough > 0)
        Roughen(shape, part.rough, random.Bits());
    if (part.crags > 0) {
        const MeshBuilder plain = std::exchange(shape, {});
        for (const MeshFace& face : plain.Faces())
            shape.Add(Craggy(face, part.crags, random));
    }
    return shape.Smooth(part.smooth ? SmoothAngle : FlatAngle);
}

} // namespace Bake::World

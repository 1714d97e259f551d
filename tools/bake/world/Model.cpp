/*
 * Joins props into larger models and gets the finished one ready for the shaders. Add carries a
 * model's mesh, lamps, halos and markers into another by one matrix. Finish comes last and runs
 * once, because it overwrites the raw sign coordinates and picture numbers that Add and Finish
 * itself rely on.
 */
#include "bake/world/Model.h"

namespace Bake::World {
namespace {

constexpr int SignsInARow = 4;
constexpr float LargestHalo = 8;
/// Only lamps this near the road, and this high above it, are mirrored in it when it is wet.
constexpr float StreakReach = 19;
constexpr Range StreakHeights{3, 16};

// Flips u beforehand, so that the mirrored placement which follows turns the picture the right way
// round again.
void UnmirrorSigns(MeshBuilder& mesh)
{
    for (MeshFace& face : mesh.Faces())
        for (MeshVertex& vertex : face.corners)
            if (face.subMesh == Sign && vertex.color.g == 0)
                vertex.uv.x = 1 - vertex.uv.x;
}

void PointIntoAtlas(MeshVertex& vertex)
{
    constexpr float Margin = 0.01f;
    // Picture 5 is in column 1 and, as its row is counted from the other end, in row 4 - 1 - 1 =
    // 2. The margin keeps its u between 0.2525 and 0.4975, clear of the neighbours.
    const int picture = RoundToInt(vertex.color.r);
    const Vec2 cell(picture % SignsInARow, SignsInARow - 1 - picture / SignsInARow);
    vertex.uv = (cell + Margin + vertex.uv * (1 - 2 * Margin)) / float{SignsInARow};
    vertex.color = Vec4(1);
}

MeshBuilder HaloQuad(const Halo& halo, Vec3 kind)
{
    // The shader spreads the corners; they lie apart only so that the faces have an area.
    constexpr float Hair = 0.005f;
    return MeshBuilder()
        .AddQuad({-Hair, -Hair, 0}, {-Hair, Hair, 0}, {Hair, Hair, 0}, {Hair, -Hair, 0})
        .Move(halo.position)
        .Paint({halo.color, halo.radius / LargestHalo})
        .ForEachVertex([kind](MeshVertex& vertex) { vertex.normal = kind; })
        .SetSubMesh(Glow);
}

bool ShowsInWetRoad(const Halo& halo)
{
    return !halo.burnsByDay && std::abs(halo.position.x) < StreakReach && halo.position.y > StreakHeights.low &&
           halo.position.y < StreakHeights.high;
}

} // namespace

float Lamp::LightAt(Vec3 point) const
{
    const Vec3 offset = point - position;
    // The remainder is at most half a piece either way, so the lamp's nearest repeat along the
    // road counts.
    const float along = std::remainder(offset.z, PieceLength);
    const float above = std::max(offset.y, 0.0f) * 2;
    const float falloff = Clamp01(1 - (offset.x * offset.x + along * along + above * above) / (radius * radius));
    return power * falloff * falloff;
}

void Model::Add(Model other, const Mat4& placement)
{
    if (glm::determinant(placement) < 0)
        UnmirrorSigns(other.mesh);
    mesh.Add(other.mesh.Transform(placement));
    // Only positions change: a scaled prop keeps the radius of its lamps and halos.
    const auto place = [&](auto& into, auto& things) {
        for (auto& thing : things) {
            thing.position = TransformPoint(placement, thing.position);
            into.push_back(std::move(thing));
        }
    };
    place(lamps, other.lamps);
    place(halos, other.halos);
    place(markers, other.markers);
}

void Model::Finish()
{
    for (MeshFace& face : mesh.Faces())
        if (face.subMesh == Sign)
            for (MeshVertex& vertex : face.corners)
                PointIntoAtlas(vertex);
    for (const Halo& halo : halos) {
        // The normal carries the kind of halo here, not a direction to light by.
        mesh.Add(HaloQuad(halo, halo.burnsByDay ? -Axis::Up : Axis::Up));
        if (ShowsInWetRoad(halo))
            mesh.Add(HaloQuad(halo, Axis::Forward));
    }
    halos.clear();
}

} // namespace Bake::World

/*
 * Builds the meshes of one road piece: a flat strip of asphalt and a hillside on either side. Each
 * hillside is a row of ridges running along the road, stitched pairwise into triangles from the
 * road outwards. Every point mixes the map's shared land with the piece's own by OwnWeight, which
 * falls to zero at both ends. There only the shared cross-section is left, which depends on the
 * map and not on the piece, and this is what lets pieces join.
 */
#include "bake/world/Terrain.h"

#include "bake/mesh/Shapes.h"
#include "bake/world/PartShapes.h"

namespace Bake::World::Terrain {
namespace {

/// The land starts under the edge of the asphalt, so that no gap opens when the two are bent.
constexpr float AsphaltHalfWidth = 8.9f, LandDrop = 0.07f;
/// How far into a piece its own land takes over from the map's, beside the road; further out it takes longer.
constexpr float BlendLength = 24;
/// Faces steeper than this are bare rock.
constexpr float RockNormalY = 0.66f;
constexpr float CragReach = 70, CragSize = 5;

// The share of the piece's own land, counted from the nearer end. At x = 10 the change takes 24 +
// 6 = 30 m; from about x = 93 it is capped at half a piece, so that the middle still reaches the
// full weight.
float OwnWeight(float x, float z)
{
    return SmoothStep(0, std::min(BlendLength + x * 0.6f, PieceLength / 2), std::min(z, PieceLength - z));
}

/// One side of the road, built as the right one.
class Hillside {
public:
    // `sharedSeed` must be the same for every piece of a map, or their ends would differ in
    // height. `origin` is drawn from `random`, so `random` has to stay declared before it.
    Hillside(const Land& shared, const Land& own, const PropLibrary& library, uint32_t sharedSeed, uint32_t seed)
        : shared(shared),
          own(own),
          library(library),
          random(seed),
          sharedOrigin(float(sharedSeed) * 7.3f + 0.4f),
          origin(random.Float(0, 200))
    {
    }

    // Each ridge is made once and serves the strips on both of its sides. Making it again would
    // draw new jitter and tear the strips apart.
    MeshBuilder Build()
    {
        std::vector<Vec3> inner = Ridge(0);
        for (size_t column = 1; column < Columns.size(); ++column) {
            std::vector<Vec3> outer = Ridge(column);
            Stitch(inner, outer, column - 1);
            inner = std::move(outer);
        }
        return mesh;
    }

private:
    // Roughness scales the written height, so a height of 0 stays 0. Noise of 0.5 changes nothing;
    // with rough 0.2 and noise 0.7 the height grows by 0.2 * 3.5 * 0.2, or 14%.
    static float Height(const Land& land, size_t column, Vec2 where)
    {
        constexpr float HillSize = 45, Swing = 3.5f;
        return land.heights[column] * (1 + land.rough * Swing * (Noise(where.x / HillSize, where.y / HillSize) - 0.5f));
    }

    /// The points of one column, further apart the further they are from the road.
    std::vector<Vec3> Ridge(size_t column)
    {
        const float x = Columns[column];
        // Each step must divide PieceLength, so that the last point lies exactly at the end of the
        // piece: 16, 8 or 4 steps.
        const float step = x < 50 ? 10 : x < 150 ? 20 : 40;
        // The three columns nearest the road get no jitter, which keeps the land's edge straight
        // under the asphalt.
        const float slack = column < 3 ? 0 : (x - Columns[column - 1]) * std::min(own.rough, 0.3f);
        std::vector<Vec3> points;
        for (int row = 0; row <= RoundToInt(PieceLength / step); ++row) {
            const float z = float(row) * step, weight = OwnWeight(x, z);
            // The shared height is sampled without z, so it is equal at both ends of the piece.
            // The factor 45 cancels HillSize in Height and must change with it.
            const float y =
                Lerp(Height(shared, column, {x, sharedOrigin * 45}), Height(own, column, {x, origin * 45 + z}), weight);
            // Along the road the jitter stays within 0.3 of a step, so neighbouring points keep
            // their order, which Stitch relies on. The weight removes it at the ends.
            const Vec3 jitter = random.InsideUnitSphere() * Vec3(slack, slack * 0.3f, std::min(slack, step * 0.3f));
            points.push_back(Vec3(x, y - LandDrop, z) + jitter * weight);
        }
        return points;
    }

    // Joins two ridges that may differ in their number of points, by always advancing on the side
    // whose next point comes first along z. Between x = 38 with 17 points and x = 55 with 9, this
    // gives 16 + 8 = 24 triangles.
    void Stitch(const std::vector<Vec3>& inner, const std::vector<Vec3>& outer, size_t column)
    {
        size_t i = 0, o = 0;
        while (i + 1 < inner.size() || o + 1 < outer.size()) {
            const bool alongInner = o + 1 == outer.size() || (i + 1 < inner.size() && inner[i + 1].z <= outer[o + 1].z);
            AddFace(inner[i], alongInner ? inner[i + 1] : outer[o + 1], outer[o], column);
            ++(alongInner ? i : o);
        }
    }

    void AddFace(Vec3 a, Vec3 b, Vec3 c, size_t column)
    {
        constexpr float StratumHeight = 6, Mottling = 0.025f;
        MeshFace face{{{{a}, {b}, {c}}}, Ground};
        const Vec3 normal = face.Normal(), centre = face.Centre();
        // Colours are not blended: a face belongs wholly to the land that outweighs the other at
        // its centre.
        const Land& land = OwnWeight(centre.x, centre.z) > 0.5f ? own : shared;
        // Rock takes its seed from the height, so the colour can change every 6 m: a centre at 13
        // m uses seed 2. Elsewhere the last listed colour also covers all columns beyond the list.
        const Vec3 color = normal.y < RockNormalY
                               ? library.ColorOf(DataNode::String("rock"), FloorToInt(centre.y / StratumHeight))
                               : library.ColorOf(land.colors.at(std::min(column, land.colors.size() - 1)), 0);
        // Rough land is mottled at random; land without roughness gets regular stripes instead,
        // where z = 25 is plain and z = 35 is 2.5% brighter.
        const float mottle =
            land.rough > 0 ? random.Float(-Mottling, Mottling) : Mottling * float(FloorToInt(centre.z / 10) % 2);
        for (MeshVertex& vertex : face.corners) {
            vertex.normal = normal;
            vertex.color = {color * (1 + mottle), 1};
        }
        // Only steep faces close to the road are worth the extra detail of crags. Their size
        // argument grows with distance, from 5 to 11 at x = 40.
        const bool isNearCliff = normal.y < RockNormalY && centre.x < CragReach && land.rough > 0;
        if (isNearCliff)
            mesh.Add(Craggy(face, CragSize + centre.x * 0.15f, random));
        else
            mesh.AddFace(face);
    }

    const Land& shared;
    const Land& own;
    const PropLibrary& library;
    Random random;
    float sharedOrigin;
    float origin;
    MeshBuilder mesh;
};

} // namespace

MeshBuilder BuildRoad()
{
    // Sections of 5 m give the flat strip enough vertices to follow a bend.
    constexpr int Rows = 32;
    Shapes::Sections rows;
    for (int row = 0; row <= Rows; ++row) {
        const float z = PieceLength * float(row) / Rows;
        rows.push_back({{AsphaltHalfWidth, 0, z}, {3, 0, z}, {-3, 0, z}, {-AsphaltHalfWidth, 0, z}});
    }
    return Shapes::Loft(rows).SetSubMesh(Road);
}

MeshBuilder BuildLand(const MapRecipe& map, const PieceRecipe& piece, const PropLibrary& library, uint32_t seed)
{
    // The map's seed fixes the shared shape and the piece's seed the rest. Doubling them and
    // adding the side number keeps left and right apart: map 3 uses 6 and 7. A piece that names no
    // land on a side uses the map's there.
    const auto side = [&](const DataNode& shared, const DataNode& own, uint32_t number) {
        return Hillside(Named(map.lands, shared), Named(map.lands, own.IsNull() ? shared : own), library,
                        map.id * 2 + number, seed * 2 + number)
            .Build();
    };
    // Both sides are built as the right one, so the left is mirrored before the right is added;
    // the other order would mirror both.
    return side(map.left, piece.left, 0).Scale({-1, 1, 1}).Add(side(map.right, piece.right, 1));
}

} // namespace Bake::World::Terrain

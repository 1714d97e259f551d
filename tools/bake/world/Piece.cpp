/*
 * Builds one road piece from its recipe. The land comes first, since its height field tells the
 * planter where props stand; the props then cast the shadows and hold the lamps that PieceLight
 * bakes. Only after that does the land join the scenery mesh, for culling, faceting and finishing
 * together.
 */
#include "bake/world/Piece.h"

#include "bake/world/PieceLight.h"
#include "bake/world/Planter.h"
#include "bake/world/Terrain.h"

#include <algorithm>

namespace Bake::World {
namespace {

constexpr Rect GroundArea{{-320, 0}, {320, PieceLength}};
constexpr float GroundCell = 0.4f;

/// A race camera is over the road and looks ahead, which hides about two faces in five for good.
bool CanBeSeen(const MeshFace& face)
{
    constexpr float SideView = 0.15f, Far = 500;
    const Vec3 normal = face.Normal(), centre = face.Centre();
    // Level with the face or a little past it: 16 m past for a face 100 m to the side.
    const float abreast = centre.z + 1 + SideView * std::abs(centre.x);
    // Far back along the curve, the camera is further off the straight-laid road than beside the face.
    const Vec3 eyes[] = {{7, 0.5f, abreast}, {7, 7, abreast}, {50, 1, centre.z - Far}, {50, 30, centre.z - Far}};
    return std::ranges::any_of(eyes, [&](Vec3 eye) {
        return dot(normal, eye - centre) > 0 || dot(normal, eye * Vec3(-1, 1, 1) - centre) > 0;
    });
}

bool LiesBelow(const MeshFace& face, const std::function<float(Vec3)>& cover)
{
    return std::ranges::all_of(face.corners,
                               [&](const MeshVertex& corner) { return corner.position.y < cover(corner.position); });
}

void RemoveHiddenFaces(MeshBuilder& mesh, const HeightField& ground, const std::optional<Water>& water)
{
    constexpr float LargestRise = 8, Burial = 0.3f;
    mesh.RemoveFaces([&](const MeshFace& face) {
        if (water && LiesBelow(face, [&](Vec3) { return water->level - LargestRise; }))
            return true;
        // A large face can have all its corners buried and still come out of the ground between
        // them, so only small ones are tested.
        const bool isSmall = distance(face.corners[0].position, face.corners[1].position) < 5;
        return !CanBeSeen(face) || (isSmall && LiesBelow(face, [&](Vec3 point) { return ground.Top(point) - Burial; }));
    });
}

} // namespace

Piece BuildPiece(const MapRecipe& map, size_t index, const PropLibrary& library)
{
    const PieceRecipe& recipe = map.pieces[index];
    // Piece 7 of map 3 gets seed 307. Seeds stay distinct between maps while none has more than
    // 100 pieces.
    const auto seed = static_cast<uint32_t>(map.id * 100 + index);
    MeshBuilder land = Terrain::BuildLand(map, recipe, library, seed);
    HeightField ground(GroundArea, GroundCell);
    ground.Add(land);

    Planter planter(library, ground, map.water, seed);
    for (const DataNode& entry : recipe.scenery)
        planter.Plant(entry);
    Piece piece{.road = Terrain::BuildRoad(), .scenery = planter.TakeModel()};

    const PieceLight light(piece.scenery, land, ground, recipe.tunnel, map.day.sunHeight);
    piece.lightMap = light.LightMap();
    // LightProp overwrites uv, which facades and signs need for their windows and pictures.
    for (MeshFace& face : piece.scenery.mesh.Faces())
        if (face.subMesh == Scenery || face.subMesh == Afloat)
            for (MeshVertex& vertex : face.corners)
                light.LightProp(vertex);
    for (MeshBuilder* mesh : {&piece.road, &land})
        mesh->ForEachVertex([&](MeshVertex& vertex) {
            // In a map of four pieces, u = 0.5 on piece 2 becomes (0.5 + 2) / 4 = 0.625.
            vertex.uv = (PieceLight::MapCoordinates(vertex.position) + Vec2(index, 0)) / Vec2(map.pieces.size(), 1);
        });

    RemoveHiddenFaces(piece.scenery.mesh.Add(land), ground, map.water);
    // Facets all through, which is the look and also lets the file do without normals.
    piece.scenery.mesh.Smooth(0);
    // This must follow culling and smoothing, as halo faces are tiny and their normals hold the
    // kind of halo.
    piece.scenery.Finish();
    return piece;
}

} // namespace Bake::World

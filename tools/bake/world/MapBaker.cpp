/*
 * Bakes maps, sets of single props and the noise picture, each chosen by the ending of its
 * recipe's name. For a map, the road pieces are built first, since the meshes, light map, menu
 * picture and templates all draw on them. The mesh names given here are the ones that the
 * templates refer to.
 */
#include "bake/Baker.h"
#include "bake/mesh/Glb.h"
#include "bake/world/Horizon.h"
#include "bake/world/MapTemplates.h"
#include "bake/world/MenuPicture.h"
#include "bake/world/NoisePicture.h"
#include "bake/world/Piece.h"
#include "bake/world/Skies.h"

#include <fmt/format.h>

#include <algorithm>

namespace Bake::World {
namespace {

// Needs at least one piece, and light maps all the size of the first. With maps 512 wide, piece 2
// starts at x = 1024.
Bitmap SideBySide(const std::vector<Piece>& pieces)
{
    const int width = pieces.front().lightMap.width;
    Bitmap strip(width * int(pieces.size()), pieces.front().lightMap.height);
    for (size_t i = 0; i < pieces.size(); ++i)
        for (int y = 0; y < strip.height; ++y)
            std::copy_n(pieces[i].lightMap.Pixel(0, y), width * 4, strip.Pixel(int(i) * width, y));
    return strip;
}

std::vector<NamedMesh> MeshesOf(const MapRecipe& map, const std::vector<Piece>& pieces, const MeshBuilder& backdrop)
{
    std::vector<NamedMesh> meshes{{"Backdrop", backdrop}};
    if (map.water)
        meshes.push_back({"Water", Horizon::BuildWaterDisc()});
    // The number in a name is the piece's index, which has to agree with the segments in the road
    // template.
    for (size_t i = 0; i < pieces.size(); ++i) {
        meshes.push_back({fmt::format("Road{}", i), pieces[i].road});
        meshes.push_back({fmt::format("Scenery{}", i), pieces[i].scenery.mesh});
    }
    return meshes;
}

void BakeMap(Job& job)
{
    const DataNode recipe = job.Recipe();
    const auto map = FromData<MapRecipe>(recipe);
    // Checked before anything is built, as SideBySide reads the first piece.
    if (map.pieces.empty())
        recipe.Fail("a map needs a road piece");
    const PropLibrary library(job, map);
    std::vector<Piece> pieces(map.pieces.size());
    // Each task writes only its own element of a vector that already has its full size, so no lock
    // is needed. The library is shared between tasks, so building a piece must not change it.
    ParallelFor(pieces.size(), [&](size_t i) { pieces[i] = BuildPiece(map, i, library); });

    const MeshBuilder backdrop = Horizon::BuildBackdrop(map.backdrop, map.id);
    const Bitmap lightMap = SideBySide(pieces);
    const Bitmap signs = RasteriseSvg(job.Read("Maps/Signs.opaque.svg"));

    job.Write(job.Path() + ".glb", EncodeGlb(MeshesOf(map, pieces, backdrop)));
    job.WritePicture(job.Path() + "/LightMap.png", lightMap);
    job.WritePicture(fmt::format("Maps/Pictures/{}.jpg", map.id),
                     DrawMenuPicture(map, pieces, backdrop, {lightMap, BuildNoisePicture(), signs}));
    WriteMapTemplates(job, map, pieces);
    WriteSkies(job, map);
}

/// The recipe lists props that stand alone; each becomes a mesh of its name.
void BakeProps(Job& job)
{
    const DataNode recipe = job.Recipe();
    const PropLibrary library(job);
    std::vector<NamedMesh> meshes;
    for (const DataNode& name : recipe.Items()) {
        Model prop = library.Build(name, 0);
        for (MeshFace& face : prop.mesh.Faces())
            for (MeshVertex& vertex : face.corners)
                vertex.uv = face.subMesh == Scenery ? Vec2(0.2f, 1) : vertex.uv;
        prop.Finish();
        meshes.push_back({name.AsString(), std::move(prop.mesh)});
    }
    job.Write(job.Path() + ".glb", EncodeGlb(meshes));
}

const Baker MapBaker{".map.yaml", BakeMap};
const Baker PropsBaker{".props.yaml", BakeProps};
const Baker NoiseBaker{".noise.yaml", [](Job& job) { job.WritePicture(job.Path() + ".png", BuildNoisePicture()); }};

} // namespace
} // namespace Bake::World

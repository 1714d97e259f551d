/*
 * Writes a map's materials and its Road and Horizon templates as YAML text. The templates name
 * meshes in the map's .glb by "#Road0", "#Scenery0", "#Backdrop" and "#Water", so these must match
 * the names the map baker gives. Indentation carries the structure: a line's leading spaces decide
 * which object it becomes a child of. Literal braces are doubled, because the text passes through
 * fmt.
 */
#include "bake/world/MapTemplates.h"

#include "bake/world/Skies.h"

#include <fmt/format.h>

#include <set>

namespace Bake::World {
namespace {

std::string MaterialsOf(const MeshBuilder& mesh, const std::string& folder)
{
    // Indexed by surface number, so the order must follow those numbers. A number past the end
    // throws.
    constexpr std::array SharedMaterials{"", "", "Scenery", "Afloat", "Facade", "Sign", "Glow"};
    // A set gives each surface once and in rising order, however the faces are ordered. Surfaces 2
    // and 4 give the Scenery and Facade materials, in that order.
    std::set<int> surfaces;
    for (const MeshFace& face : mesh.Faces())
        surfaces.insert(face.subMesh);
    std::vector<std::string> paths;
    for (const int surface : surfaces)
        paths.push_back(surface == Ground ? folder + "/Ground"
                                          : std::string("Maps/Materials/") + SharedMaterials.at(surface));
    return fmt::format("[{}]", fmt::join(paths, ", "));
}

std::string Placed(const Marker& marker)
{
    // The ten spaces put the object among the children of Track, next to connect_point, so its
    // position is relative to the piece.
    return fmt::format("          - {{use: {}, position: [{}, {}, {}]}}\n", marker.path, marker.position.x,
                       marker.position.y, marker.position.z);
}

std::string Segment(const std::string& folder, size_t index, const Piece& piece, const std::optional<Range>& tunnel)
{
    // The text ends inside Track's list of children, which is why markers and tunnel ends can
    // simply be appended, and why nothing of an outer level may come before them. Arguments are
    // numbered because the folder and index are used more than once.
    std::string text =
        fmt::format(R"(  - name: Segment{1}
    position: [0, 0, {3}]
    RoadSegment: {{}}
    children:
      - name: Track
        TrackSegment: {{}}
        MeshRenderer: {{mesh: "{0}#Road{1}", materials: [{0}/Asphalt]}}
        RoadSpeedPresenter: {{}}
        children:
          - {{name: connect_point, position: [0, 0, {2}]}}
          - {{name: Scenery, MeshRenderer: {{mesh: "{0}#Scenery{1}", materials: {4}}}}}
)",
                    folder, index, PieceLength, PieceLength * float(index), MaterialsOf(piece.scenery.mesh, folder));
    for (const Marker& marker : piece.scenery.markers)
        text += Placed(marker);
    if (tunnel)
        text += Placed({{0, 0, tunnel->low}, "Maps/Objects/TunnelEntrance"}) +
                Placed({{0, 0, tunnel->high}, "Maps/Objects/TunnelExit"});
    return text;
}

std::string RoadTemplate(const std::string& folder, const MapRecipe& map, const std::vector<Piece>& pieces)
{
    std::string text =
        fmt::format("RoadPresenter: {{randomizeSegments: true, segmentWidth: {}}}\nchildren:\n", RoadHalfWidth);
    // Pieces and their recipes are matched by index, so both lists must have the same order and
    // length.
    for (size_t i = 0; i < pieces.size(); ++i)
        text += Segment(folder, i, pieces[i], map.pieces[i].tunnel);
    return text;
}

std::string HorizonTemplate(const std::string& folder, const MapRecipe& map)
{
    std::string text = fmt::format(
        "MeshRenderer: {{mesh: \"{}#Backdrop\", materials: [Maps/Materials/Backdrop], neverCulled: true}}\n", folder);
    // Water hangs under the backdrop's object and only exists when the recipe has it, just as its
    // mesh does. Its level goes to the shader as a property, not into a position.
    if (map.water)
        text += fmt::format(R"(children:
  - name: Water
    MeshRenderer:
      mesh: "{}#Water"
      neverCulled: true
      materials: [{{shader: Shaders/World/Water, properties: {{_Noise: Maps/Noise, _Color: {}, _Level: {}}}}}]
)",
                            folder, Quoted(map.water->color), map.water->level);
    return text;
}

std::string LightMappedMaterial(const std::string& folder, std::string_view shader, std::string_view moreProperties)
{
    // `moreProperties` follows straight after the first property inside the same braces, so it has
    // to be empty or begin with a comma.
    return fmt::format("type: Material\nshader: Shaders/World/{}\nproperties: {{_LightMap: {{texture: {}/LightMap, "
                       "filter: Bilinear, wrap: Clamp}}{}}}\n",
                       shader, folder, moreProperties);
}

} // namespace

void WriteMapTemplates(Job& job, const MapRecipe& map, const std::vector<Piece>& pieces)
{
    // The same path serves as the place to write to and as the name by which the templates find
    // the materials.
    const std::string& folder = job.Path();
    const std::string paint = fmt::format(", _Noise: Maps/Noise, _Asphalt: {}, _EdgePaint: {}",
                                          Quoted(map.road.asphalt), Quoted(map.road.edgePaint));
    job.Write(folder + "/Asphalt.asset.yaml", LightMappedMaterial(folder, "Road", paint));
    job.Write(folder + "/Ground.asset.yaml", LightMappedMaterial(folder, "Ground", ""));
    job.Write(folder + "/Road.yaml", RoadTemplate(folder, map, pieces));
    job.Write(folder + "/Horizon.yaml", HorizonTemplate(folder, map));
}

} // namespace Bake::World

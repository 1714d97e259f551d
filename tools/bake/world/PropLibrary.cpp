/*
 * Holds the named colours, pictures, props and sets of the recipes, and builds props from them.
 * Build goes through a prop's parts, makes a small model at the origin for each copy and adds it
 * where CopiesOf says; a part may be another prop, which leads back into Build. The same
 * definitions, name and seed give the same prop.
 */
#include "bake/world/PropLibrary.h"

#include "bake/world/PartShapes.h"

namespace Bake::World {
namespace {

/// Far more props in a chain, each used by the next, than any recipe needs.
constexpr int DeepestUse = 16;

/// What Shaders/World/Scenery reads from a colour's alpha.
float AlphaOf(Shine shine)
{
    return shine == Shine::never ? 1 : shine == Shine::night ? 0.5f : 0;
}

// Mixes the name into the seed, so that one prop picks independently for each colour name but gets
// the same answer whenever it asks for the same name.
uint32_t Mixed(uint32_t seed, std::string_view name)
{
    for (const char letter : name)
        seed = seed * 31 + static_cast<uint8_t>(letter);
    return Random(seed).Bits();
}

/// Where each copy of a part goes, before it is mirrored.
std::vector<Mat4> CopiesOf(const Part& part)
{
    const Mat4 shaped = Compose({}, Euler(part.rotate), part.scale.factors);
    const Vec3 axis = part.aroundZ > 1 ? Axis::Forward : Axis::Up;
    const int turns = std::max(part.around, part.aroundZ);
    std::vector<Mat4> copies;
    for (int step = 0; step < RoundToInt(part.repeat.x); ++step) {
        const Mat4 moved = Compose(part.at + Vec3(part.repeat.y, part.repeat.z, part.repeat.w) * float(step));
        for (int turn = 0; turn < turns; ++turn) {
            const Mat4 turned = Compose({}, AngleAxis(360.0f * float(turn) / float(turns), axis));
            // Matrices apply from right to left. Around z, the part is moved first and then swings
            // about the prop's axis; around the upright axis, it turns on its own spot.
            copies.push_back(part.aroundZ > 1 ? turned * moved * shaped : moved * turned * shaped);
        }
    }
    return copies;
}

} // namespace

PropLibrary::PropLibrary(Job& job, const Definitions& overrides)
{
    for (const std::string& file : job.List("Maps/_Library", ".yaml"))
        Merge(FromData<Definitions>(job.ReadData(file)));
    // Merged last, so that the overrides win over the library. Among the files, a later one wins.
    Merge(overrides);
}

void PropLibrary::Merge(const Definitions& more)
{
    const auto merge = [](auto& into, const auto& entries) {
        for (const auto& [name, entry] : entries)
            into[name] = entry;
    };
    merge(definitions.colors, more.colors);
    merge(definitions.pictures, more.pictures);
    merge(definitions.props, more.props);
    merge(definitions.sets, more.sets);
}

Vec3 PropLibrary::ColorOf(const DataNode& color, uint32_t seed) const
{
    if (color.AsString().starts_with('#'))
        return FromData<Color>(color).Rgb();
    return FromData<Color>(Named(definitions.colors, color).Pick(Mixed(seed, color.AsString()))).Rgb();
}

Model PropLibrary::Build(const DataNode& prop, uint32_t seed) const
{
    return Build(prop, seed, 0);
}

Model PropLibrary::Build(const DataNode& prop, uint32_t seed, int depth) const
{
    // A prop that uses itself, directly or through others, ends here with an error instead of
    // recursing on.
    if (depth > DeepestUse)
        prop.Fail("the props use one another without end");
    Model model;
    Random random(seed);
    for (const Part& part : Named(definitions.props, prop)) {
        // Drawn once for the part, so its copies appear or stay away together.
        if (random.Float() > part.chance)
            continue;
        for (const Mat4& copy : CopiesOf(part)) {
            // Built anew for each copy, so that roughness, windows and pictures differ between
            // copies, while the mirrored twin below shares the same build.
            const Model piece = BuildPart(part, seed, random, depth);
            model.Add(piece, copy);
            if (part.mirror)
                model.Add(piece, Compose({}, {}, {-1, 1, 1}) * copy);
        }
    }
    return model;
}

Model PropLibrary::BuildPart(const Part& part, uint32_t propSeed, Random& random, int depth) const
{
    // The used prop gets a fresh seed, and so its own choice of colours. The other fields that
    // describe this part's look are not passed on.
    if (!part.use.IsNull())
        return Build(part.use, random.Bits(), depth + 1);

    Model model;
    if (!part.object.IsNull()) {
        // Markers, lamps and halos start at the origin; adding the model with the copy's matrix
        // moves them into place.
        model.markers.push_back({.path = part.object.AsString()});
    } else if (part.light > 0) {
        model.lamps.push_back({.radius = part.light, .power = part.power});
    } else if (part.glow > 0) {
        model.halos.push_back({{}, part.glow, ColorOf(part.color, propSeed), part.shine == Shine::always});
    } else if (part.sign) {
        const float picture = Named(definitions.pictures, part.picture).Pick(random.Bits()).AsFloat();
        // Red and green hold the picture's number and whether it may be mirrored until
        // Model::Finish replaces them with white.
        model.mesh = ShapeOf(part, random).Paint({picture, part.handed ? 1 : 0, 0, 1}).SetSubMesh(Sign);
    } else {
        model.mesh = ShapeOf(part, random);
        Paint(model.mesh, part, propSeed);
    }
    return model;
}

void PropLibrary::Paint(MeshBuilder& shape, const Part& part, uint32_t seed) const
{
    const MeshBounds bounds = shape.Bounds();
    for (MeshFace& face : shape.Faces()) {
        // A lathe's v counts its rings, which is where the bands change.
        const float ring = (face.corners[0].uv.y + face.corners[1].uv.y + face.corners[2].uv.y) / 3;
        // The mean v of the corners gives a face one band: with three bands, 0.5 leads to index 1.
        // A mean of exactly 1 would be out of range, and `at` throws.
        const DataNode& name = part.bands.empty() ? part.color : part.bands.at(size_t(ring * float(part.bands.size())));
        const Vec3 color = ColorOf(name, seed) * part.tint;
        // Faces become Facade only when the part has windows, so the value is there to read.
        const float alpha = face.subMesh == Facade ? part.windows->z : AlphaOf(part.shine);
        for (MeshVertex& vertex : face.corners) {
            const float height = InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y);
            // `shade` applies in full at the lowest point and fades out at the top: 0.6 gives 0.8
            // halfway up.
            vertex.color = {color * Lerp(part.shade, 1, height), alpha};
        }
    }
}

} // namespace Bake::World

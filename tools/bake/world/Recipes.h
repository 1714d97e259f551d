#pragma once

#include "engine/base/Color.h"
#include "engine/base/Fields.h"
#include "engine/base/Random.h"

/// What the recipes of the race maps hold. docs/maps.md explains each field.
namespace Bake::World {

/// The length of every road piece, in metres: more than a second at top speed, and a whole number of lane dashes.
inline constexpr float PieceLength = 160;
/// From the middle of the road to its edge line. Shaders/World/Road paints the lanes to match.
inline constexpr float RoadHalfWidth = 7.5f;

/// Written as one number or as [low, high].
struct Range {
    float low = 0;
    float high = 0;

    float Draw(Random& random) const { return random.Float(low, high); }
};

/// Written as one value or as a list of them, from which one is picked.
struct Choice {
    std::vector<DataNode> options;

    const DataNode& Pick(uint32_t chance) const { return options[chance % options.size()]; }
};

/// Written as one number or as one for each axis.
struct Scaling {
    Vec3 factors{1};
};

enum class Shine { never, night, always };

/// One piece of a prop: a shape, a light or another prop, and how it is coloured, placed and repeated.
struct Part {
    std::optional<Vec3> box, blob;
    std::optional<Vec2> panel, sign;
    std::vector<Vec2> lathe, plate, rail;
    std::vector<Vec3> beam, fin;
    std::vector<std::vector<Vec3>> loft;
    float glow = 0, light = 0;
    DataNode use, object;

    Vec2 taper{1};
    int sides = 0;
    float radius = 0.1f, depth = 1, length = 10, rough = 0, crags = 0, power = 1;
    bool smooth = false, solid = false, handed = false;

    DataNode color, picture;
    std::vector<DataNode> bands;
    std::optional<Vec3> windows;
    float shade = 1, tint = 1;
    Shine shine = Shine::never;

    Scaling scale;
    Vec3 rotate, at;
    int around = 1, aroundZ = 1;
    Vec4 repeat{1, 0, 0, 0};
    bool mirror = false;
    float chance = 1;

    HALVIK_RECORD(Part, box, blob, panel, sign, lathe, plate, rail, beam, fin, loft, glow, light, use, object, taper,
                  sides, radius, depth, length, rough, crags, power, smooth, solid, handed, color, picture, bands,
                  windows, shade, tint, shine, scale, rotate, at, around, aroundZ, repeat, mirror, chance)
};

enum class Side { both, left, right };

/// Where a prop stands on a road piece: once, in a row (`every`) or scattered (`count`).
struct Placement {
    Choice prop;
    Side side = Side::both;
    Range x, z{0, PieceLength}, scale{1, 1}, stretch{1, 1};
    std::optional<Range> turn;
    std::optional<float> y;
    float every = 0, clear = 0;
    int count = 0;
    bool afloat = false, steep = false;

    HALVIK_RECORD(Placement, prop, side, x, z, scale, stretch, turn, y, every, clear, count, afloat, steep)
};

/// The cross-section of the land on one side of the road, at the distances of Terrain::Columns.
struct Land {
    std::array<float, 12> heights{};
    float rough = 0;
    std::vector<DataNode> colors;

    HALVIK_RECORD(Land, heights, rough, colors)
};

struct PieceRecipe {
    DataNode left, right;
    std::optional<Range> tunnel;
    /// Placements, and names of sets of them.
    std::vector<DataNode> scenery;

    HALVIK_RECORD(PieceRecipe, left, right, tunnel, scenery)
};

struct SkyLook {
    Color zenith, middle, horizon, cloudLight, cloudShade, sun, ambientSky, ambientEquator, ambientGround;
    float cloudCover = 0, sunIntensity = 1, sunHeight = 30, weight = 0;
    Vec2 fog;

    HALVIK_RECORD(SkyLook, zenith, middle, horizon, cloudLight, cloudShade, sun, ambientSky, ambientEquator,
                  ambientGround, cloudCover, sunIntensity, sunHeight, weight, fog)
};

/// One ring of distant silhouettes. Everything is measured in degrees, as the camera sees it.
struct BackdropLayer {
    enum class Kind { peaks, mesas, skyline };

    Kind kind = Kind::peaks;
    Range height, arc{-180, 180};
    float width = 10, clarity = 0.5f, snowLine = 2;
    Color color;

    HALVIK_RECORD(BackdropLayer, kind, height, arc, width, clarity, snowLine, color)
};

struct RoadLook {
    Color asphalt, edgePaint;

    HALVIK_RECORD(RoadLook, asphalt, edgePaint)
};

struct Water {
    float level = 0;
    Color color;

    HALVIK_RECORD(Water, level, color)
};

struct MenuView {
    std::vector<size_t> pieces;
    Vec3 from;
    float turn = 0;

    HALVIK_RECORD(MenuView, pieces, from, turn)
};

/// Named things that recipes share. A map's own entries replace those of the library.
struct Definitions {
    std::map<std::string, Choice> colors, pictures;
    std::map<std::string, std::vector<Part>> props;
    std::map<std::string, std::vector<Placement>> sets;

    HALVIK_RECORD(Definitions, colors, pictures, props, sets)
};

struct MapRecipe : Definitions {
    int id = 0;
    RoadLook road;
    std::optional<Water> water;
    SkyLook day, night;
    std::vector<BackdropLayer> backdrop;
    std::map<std::string, Land> lands;
    DataNode left, right;
    std::vector<PieceRecipe> pieces;
    MenuView menuPicture;

    HALVIK_FIELDS(MapRecipe, Definitions, id, road, water, day, night, backdrop, lands, left, right, pieces,
                  menuPicture)
};

/// The entry that a node names. Throws a DataError that points at the node.
template <class T>
const T& Named(const std::map<std::string, T>& entries, const DataNode& name)
{
    const auto entry = entries.find(name.AsString());
    if (entry == entries.end())
        name.Fail("nothing is called \"" + name.AsString() + "\"");
    return entry->second;
}

} // namespace Bake::World

template <>
struct Engine::Codec<Bake::World::Range> {
    static void Read(Bake::World::Range& range, const DataNode& node, ReadContext&)
    {
        const Vec2 ends = node.IsList() ? FromData<Vec2>(node) : Vec2(node.AsFloat());
        range = {ends.x, ends.y};
    }
    static DataNode Write(const Bake::World::Range& range, WriteStyle) { return ToData(Vec2(range.low, range.high)); }
};

template <>
struct Engine::Codec<Bake::World::Scaling> {
    static void Read(Bake::World::Scaling& scaling, const DataNode& node, ReadContext&)
    {
        scaling.factors = node.IsList() ? FromData<Vec3>(node) : Vec3(node.AsFloat());
    }
    static DataNode Write(const Bake::World::Scaling& scaling, WriteStyle) { return ToData(scaling.factors); }
};

/// As any record, but a placement must name its prop.
template <>
struct Engine::Codec<Bake::World::Placement> {
    static void Read(Bake::World::Placement& placement, const DataNode& node, ReadContext& context)
    {
        ReadFields(FieldAccess::Of(placement), node, context);
        if (placement.prop.options.empty())
            node.Fail("a placement needs a prop");
    }
    static DataNode Write(const Bake::World::Placement& placement, WriteStyle style)
    {
        return WriteFields(FieldAccess::Of(const_cast<Bake::World::Placement&>(placement)), style);
    }
};

template <>
struct Engine::Codec<Bake::World::Choice> {
    static void Read(Bake::World::Choice& choice, const DataNode& node, ReadContext&)
    {
        choice.options = node.IsList() ? FromData<std::vector<DataNode>>(node) : std::vector{node};
        if (choice.options.empty())
            node.Fail("there is nothing to choose from");
    }
    static DataNode Write(const Bake::World::Choice& choice, WriteStyle) { return ToData(choice.options); }
};

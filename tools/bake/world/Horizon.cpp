/*
 * Builds what surrounds the camera in the distance: a backdrop of mountain, mesa or skyline
 * layers, and a disc of water. Layers are laid out in degrees of bearing and elevation, and Seen
 * turns these into positions. One random generator runs through the layers in turn, so a change to
 * one can alter those after it. BuildBackdrop sets the alpha of the finished vertices last, over
 * whatever the builders left there.
 */
#include "bake/world/Horizon.h"

#include "bake/mesh/Shapes.h"

#include <stdexcept>

namespace Bake::World::Horizon {
namespace {

constexpr float Radius = 100;
/// No race camera sees further to either side.
constexpr float WidestBearing = 105;

/// A point seen at a bearing and an elevation. Only its direction shows; `nearer` tilts faces towards the light.
Vec3 Seen(float bearing, float elevation, float nearer = 0)
{
    // Bearing 0 is along +z and 90 along +x. Scaling the whole vector moves the point along its
    // line of sight, so `nearer` leaves the outline as it was.
    const float angle = bearing * DegreesToRadians;
    return Vec3(std::sin(angle), std::tan(elevation * DegreesToRadians), std::cos(angle)) * (Radius - nearer);
}

Range VisibleArc(const BackdropLayer& layer)
{
    return {std::max(layer.arc.low, -WidestBearing), std::min(layer.arc.high, WidestBearing)};
}

float CrestHeight(const BackdropLayer& layer, float bearing, float origin)
{
    const float noise = Noise(bearing / layer.width + origin, origin);
    // The crest sinks to 0 within one layer width of either end of the arc. It uses the layer's
    // own arc, not the visible one, so a range cut off at the widest bearing does not taper there.
    const float ends = SmoothStep(0, layer.width, std::min(bearing - layer.arc.low, layer.arc.high - bearing));
    // Two narrow steps make cliffs: noise below 0.4 is flat ground, from 0.5 to 0.55 a shelf at
    // the low height, and above 0.58 a top at the high one.
    if (layer.kind == BackdropLayer::Kind::mesas)
        return ends * (layer.height.low * SmoothStep(0.4f, 0.5f, noise) +
                       (layer.height.high - layer.height.low) * SmoothStep(0.55f, 0.58f, noise));
    const float crags = Noise(bearing / layer.width * 3.1f, origin + 5.5f);
    return ends * Lerp(layer.height.low, layer.height.high, (noise - 0.5f) * 1.7f + (crags - 0.5f) * 0.6f + 0.5f);
}

MeshBuilder BuildRange(const BackdropLayer& layer, Random& random)
{
    constexpr int Rows = 3;
    const float step = layer.width / 5, origin = random.Float(0, 100);
    const Range arc = VisibleArc(layer);
    Shapes::Sections slopes;
    // Rounding up makes the last column reach the end of the arc: 100 degrees in steps of 3 take
    // 35 columns, the last at 102.
    for (int i = 0; i <= CeilToInt((arc.high - arc.low) / step); ++i) {
        const float bearing = arc.low + float(i) * step, crest = CrestHeight(layer, bearing, origin);
        std::vector<Vec3>& slope = slopes.emplace_back();
        for (int row = 0; row <= Rows; ++row) {
            // The foot and the crest stay unshaken, so the range stands on the horizon and keeps
            // the outline from CrestHeight.
            const Vec3 jitter = row % Rows == 0 ? Vec3(0) : random.InsideUnitSphere();
            const float share = float(row) / Rows + jitter.y * 0.15f;
            // The foot comes nearer than the crest, by 18 for a crest of 10, which leans the slope
            // back to catch light from above.
            slope.push_back(
                Seen(bearing + jitter.x * step * 0.45f, crest * share, crest * (1.8f * (1 - share) + jitter.z * 0.3f)));
        }
    }
    MeshBuilder range = Shapes::Loft(slopes);
    for (MeshFace& face : range.Faces()) {
        const bool isSnow = face.Centre().y > Seen(0, layer.height.high * layer.snowLine).y;
        for (MeshVertex& vertex : face.corners)
            vertex.color = isSnow ? Vec4(1) : layer.color.Rgba();
    }
    return range.SetUv({0, 0});
}

MeshBuilder Wall(Range bearings, Range elevations, float slant = 0)
{
    return MeshBuilder()
        .AddQuad(Seen(bearings.low, elevations.low), Seen(bearings.low, elevations.high),
                 Seen(bearings.high, elevations.high, slant), Seen(bearings.high, elevations.low, slant))
        .SetUv({0, 0});
}

MeshBuilder BuildSkyline(const BackdropLayer& layer, Random& random)
{
    constexpr float LightHeight = 0.11f;
    const Range arc = VisibleArc(layer);
    MeshBuilder skyline;
    for (float left = arc.low; left < arc.high;) {
        const float width = layer.width * random.Float(0.6f, 1.4f), tallness = random.Float();
        // Squaring favours low buildings: a tallness of 0.5 gives only a quarter of the way to the
        // high limit.
        const float height = Lerp(layer.height.low, layer.height.high, tallness * tallness);
        const float corner = left + width * 0.7f;
        // The front takes 70% of the width and the side the rest. The side's far edge is set
        // further back, so the two are lit differently.
        skyline.Add(Wall({left, corner}, {0, height})).Add(Wall({corner, left + width}, {0, height}, -1));
        if (tallness > 0.75f)
            skyline.Add(Wall({left + width * 0.4f, left + width * 0.52f}, {height, height * 1.16f}));
        for (int i = 0; i < RoundToInt(height); ++i) {
            // A light ends at most 0.605 of the width along, short of the corner at 0.7.
            const float from = Lerp(left, corner, random.Float(0.1f, 0.55f)),
                        level = height * random.Float(0.3f, 0.95f);
            skyline.Add(Wall({from, from + width * 0.22f}, {level, level + LightHeight}).SetUv({1, 0}));
        }
        left += width * random.Float(1, 1.25f);
    }
    return skyline.Paint(layer.color.Rgba());
}

} // namespace

MeshBuilder BuildBackdrop(const std::vector<BackdropLayer>& layers, uint32_t seed)
{
    Random random(seed);
    MeshBuilder backdrop;
    for (const BackdropLayer& layer : layers) {
        // Written this way round to refuse NaN too. A width of 0 would leave the skyline loop
        // without progress.
        if (!(layer.width > 0))
            throw std::runtime_error("a backdrop layer needs a width above 0");
        const float clearHeight = Seen(0, layer.height.high * 0.55f).y;
        MeshBuilder ring =
            layer.kind == BackdropLayer::Kind::skyline ? BuildSkyline(layer, random) : BuildRange(layer, random);
        backdrop.Add(ring.ForEachVertex([&](MeshVertex& vertex) {
            // Layers fade out towards the horizon: a quarter of the way up to the clear height, a
            // vertex has half of the layer's clarity.
            vertex.color.a = layer.clarity * std::sqrt(Clamp01(vertex.position.y / clearHeight));
        }));
    }
    return backdrop;
}

MeshBuilder BuildWaterDisc()
{
    constexpr int Sides = 48;
    std::vector<Vec2> rings;
    // Rings crowd towards the middle, so triangles are small near the camera and large far out.
    // The radius of 0 closes the disc.
    for (const float radius : {9000.0f, 1200.0f, 520.0f, 340.0f, 220.0f, 140.0f, 90.0f, 55.0f, 30.0f, 0.0f})
        rings.emplace_back(radius, 0);
    return Shapes::Lathe(rings, Sides).SetUv({0, 0});
}

} // namespace Bake::World::Horizon

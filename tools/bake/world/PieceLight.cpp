/*
 * Works out the baked light of one piece from height fields seen along two sun directions and from
 * above. LightMap averages Sample over each texel for the road and the land, while LightProp
 * writes vertex light for props. Both use the same lamps and tunnel, so a prop matches the ground
 * it stands on.
 */
#include "bake/world/PieceLight.h"

#include "bake/world/Pixels.h"
#include "bake/world/Terrain.h"

namespace Bake::World {
namespace {

constexpr Rect ShadowArea{{-110, -15}, {110, PieceLength + 15}};
constexpr float ShadowCell = 0.2f;
/// A lower sun would leave the whole road in shade.
constexpr float LowestSun = 36;
constexpr float OpennessInTunnel = 0.2f;
constexpr Vec2 TunnelSize{9.45f, 8.9f};

/// Shadows fall almost straight across the road, so that they stay within their piece.
Vec3 TowardsSun(float side, float height)
{
    // At the lowest sun the tangent is about 0.73, so a prop 10 m tall throws its shadow some 14 m
    // across the road but under 3 m along it.
    return {side, std::tan(std::max(height, LowestSun) * DegreesToRadians), 0.2f};
}

} // namespace

PieceLight::PieceLight(const Model& props, const MeshBuilder& land, const HeightField& ground,
                       std::optional<Range> tunnel, float sunHeight)
    : props(props),
      ground(ground),
      tunnel(tunnel),
      fromRight(ShadowArea, ShadowCell, TowardsSun(1, sunHeight)),
      fromLeft(ShadowArea, ShadowCell, TowardsSun(-1, sunHeight)),
      fromAbove(ShadowArea, ShadowCell)
{
    for (HeightField* shadows : {&fromRight, &fromLeft}) {
        shadows->Add(props.mesh);
        shadows->Add(land);
    }
    // The land is left out, because Shelter counts only what props cover.
    fromAbove.Add(props.mesh);
}

Vec2 PieceLight::MapCoordinates(Vec3 point)
{
    const Vec2 halfTexel = 0.5f / Vec2(MapSize);
    // Staying half a texel inside keeps filtering from mixing in the next map of the strip. Points
    // more than 40 m out land on the edge texel.
    return glm::clamp(Vec2(point.x / (2 * HalfWidth) + 0.5f, point.z / PieceLength), halfTexel, 1.0f - halfTexel);
}

Bitmap PieceLight::LightMap() const
{
    constexpr int Taps = 3;
    constexpr float TapSpacing = 0.5f;
    Bitmap map(MapSize.x, MapSize.y);
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            Vec4 sum(0);
            for (int tap = 0; tap < Taps * Taps; ++tap) {
                // The outer taps lie on the texel's border, half a texel from its centre, which
                // softens the hard yes or no of the shadows.
                const Vec2 texel = Vec2(x, y) + 0.5f + Vec2(tap % Taps - 1, tap / Taps - 1) * TapSpacing;
                sum += Sample(texel / Vec2(MapSize) * Vec2(2 * HalfWidth, PieceLength) - Vec2(HalfWidth, 0));
            }
            // Rows are written upside down: z = 0 goes to the last row of the bitmap, where v is
            // 0.
            SetPixel(map, x, map.height - 1 - y, sum / float{Taps * Taps});
        }
    }
    return map;
}

Vec4 PieceLight::Sample(Vec2 where) const
{
    constexpr float EdgeFade = 8;
    Vec3 point(where.x, 0, where.y);
    const bool isRoad = std::abs(point.x) < Terrain::Columns[1];
    point.y = isRoad ? 0 : ground.Top(point);
    // The bias keeps a surface from shading itself. It grows with the land's height: at 10 m it is
    // 0.4 + 0.8 = 1.2 m.
    const float bias = isRoad ? 0.15f : 0.4f + 0.08f * std::abs(point.y);
    const auto sun = [&](const HeightField& shadows) { return shadows.Top(point) < point.y + bias ? 1 : 0; };
    const Vec4 light(sun(fromRight), sun(fromLeft), LampLight(point) * 0.8f,
                     std::min(TunnelOpenness(point), 1 - 0.32f * Shelter(point)));
    // The land beyond the map takes the colour of its edge.
    return Lerp(Vec4(1, 1, 0, 1), light, (HalfWidth - 1 - std::abs(point.x)) / EdgeFade);
}

float PieceLight::TunnelOpenness(Vec3 point) const
{
    constexpr float Twilight = 12;
    if (!tunnel || std::abs(point.x) > TunnelSize.x || point.y > TunnelSize.y)
        return 1;
    // The nearer end of the tunnel counts: 6 m inside, openness is halfway between 1 and 0.2,
    // which is 0.6.
    return Lerp(1.0f, OpennessInTunnel, std::min(point.z - tunnel->low, tunnel->high - point.z) / Twilight);
}

/// The share of the sky just above a point that props hide.
float PieceLight::Shelter(Vec3 point) const
{
    constexpr int Rays = 10;
    constexpr float GoldenAngle = 2.39996f, Reach = 1.8f;
    int hidden = 0;
    for (int ray = 0; ray < Rays; ++ray) {
        // Each ray is one point on a spiral, from 0.09 m to 1.71 m away. It counts as hidden when
        // a prop there rises steeper than 0.6, about 31 degrees.
        const float angle = GoldenAngle * float(ray), reach = Reach * (float(ray) + 0.5f) / Rays;
        hidden += fromAbove.Top(point + Vec3(std::cos(angle), 0, std::sin(angle)) * reach) > point.y + reach * 0.6f;
    }
    return float(hidden) / Rays;
}

float PieceLight::LampLight(Vec3 point) const
{
    float light = 0;
    for (const Lamp& lamp : props.lamps)
        light += lamp.LightAt(point);
    return light;
}

// Needs the vertex painted and in its final place, and runs once per vertex, since the darkening
// multiplies the colour.
void PieceLight::LightProp(MeshVertex& vertex) const
{
    constexpr float DarkestFoot = 0.78f, FootHeight = 1.2f;
    vertex.uv = {Clamp01(LampLight(vertex.position)), TunnelOpenness(vertex.position)};
    const float foot = Lerp(DarkestFoot, 1, (vertex.position.y - ground.Top(vertex.position)) / FootHeight);
    // An alpha of 1 marks parts that never shine; the others keep their colour down to the foot.
    if (vertex.color.a == 1)
        vertex.color *= Vec4(Vec3(foot), 1);
}

} // namespace Bake::World

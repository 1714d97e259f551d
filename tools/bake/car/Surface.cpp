/*
 * Packs a look into one vertex colour, with the tint in rgb and the kind of surface in alpha, and
 * reads the kind back. VertexColor and SurfaceOf have to agree on SurfaceSteps, and code that
 * changes a colour must leave its alpha alone. Darken follows that rule.
 */
#include "bake/car/Surface.h"

namespace Bake {
namespace {

// Alpha has room for the values 0 to 15. Stored in eight bits, one step is exactly 17, so Rim,
// number 8, becomes 136 and survives the trip.
constexpr float SurfaceSteps = 15;

Vec4 Encode(Surface surface, uint32_t rgb)
{
    return {Vec3(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff) / 255.0f, static_cast<float>(surface) / SurfaceSteps};
}

} // namespace

Vec4 VertexColor(Coat coat)
{
    switch (coat) {
    case Coat::Paint:
        // White leaves the paint as it is; the two greys below darken it.
        return Encode(Surface::Paint, 0xffffff);
    case Coat::Shade:
        return Encode(Surface::Paint, 0xb4b4b4);
    case Coat::Seam:
        return Encode(Surface::Paint, 0x606060);
    case Coat::Cavity:
        return Encode(Surface::Matt, 0x0c0d0f);
    case Coat::Rubber:
        return Encode(Surface::Plastic, 0x252629);
    case Coat::Leather:
        return Encode(Surface::Plastic, 0x9a5a32);
    case Coat::Plastic:
        return Encode(Surface::Plastic, 0x2b2d32);
    case Coat::Grey:
        return Encode(Surface::Plastic, 0x62666e);
    case Coat::Black:
        return Encode(Surface::Gloss, 0x111216);
    case Coat::Carbon:
        return Encode(Surface::Gloss, 0x26282d);
    case Coat::White:
        return Encode(Surface::Gloss, 0xf0f0ec);
    case Coat::Red:
        return Encode(Surface::Gloss, 0xd42020);
    case Coat::Yellow:
        return Encode(Surface::Gloss, 0xf7c51e);
    case Coat::Blue:
        return Encode(Surface::Gloss, 0x1f5fc8);
    case Coat::Chrome:
        return Encode(Surface::Metal, 0xf0f3f8);
    case Coat::Steel:
        return Encode(Surface::Metal, 0x8a8e96);
    case Coat::Brass:
        return Encode(Surface::Metal, 0xf2c25c);
    case Coat::Glass:
        return Encode(Surface::Glass, 0x4c4c4c);
    case Coat::Lens:
        return Encode(Surface::Gloss, 0x39424f);
    case Coat::Head:
        return Encode(Surface::HeadLamp, 0xffffff);
    case Coat::Tail:
        return Encode(Surface::Lamp, 0xff1c14);
    case Coat::TailLens:
        return Encode(Surface::Gloss, 0x6a0a0e);
    case Coat::Amber:
        return Encode(Surface::Lamp, 0xe88a10);
    case Coat::Reverse:
        return Encode(Surface::Gloss, 0xdfe3ea);
    case Coat::Beacon:
        return Encode(Surface::Lamp, 0x2a6cff);
    case Coat::Rim:
        return Encode(Surface::Rim, 0xffffff);
    case Coat::RimShade:
        return Encode(Surface::Rim, 0x8c8c8c);
    }
    return {};
}

Surface SurfaceOf(const MeshVertex& vertex)
{
    // Rounding matters because blending corners can leave alpha a little short: 7.9999 must give
    // 8, not 7.
    return static_cast<Surface>(std::lround(vertex.color.a * SurfaceSteps));
}

MeshBuilder& Darken(MeshBuilder& mesh, float darkY, float brightY, float darkest)
{
    return mesh.ForEachVertex([=](MeshVertex& vertex) {
        // `brightY` must differ from `darkY`. Between 0 and 0.5 with `darkest` 0.6, a vertex at
        // 0.25 keeps 80% of its colour. The factor multiplies, so repeated calls add up.
        const float height = glm::clamp((vertex.position.y - darkY) / (brightY - darkY), 0.0f, 1.0f);
        vertex.color *= Vec4(Vec3(glm::mix(darkest, 1.0f, height)), 1);
    });
}

} // namespace Bake

/*
 * Builds the file names, YAML fragments and night lights that go with a baked vehicle.
 * PartFileName checks the id and then leaves the naming to FileName, and the Anchor form of Yaml
 * is put together from the vector form. NightGlow stacks three flat, tinted quads placed from the
 * body's lamp positions.
 */
#include "bake/car/Outputs.h"

#include <fmt/format.h>

namespace Bake {
namespace {

// `right` and `up` run from the centre to the edges, so the quad is twice as long as each.
MeshBuilder Glow(Vec3 centre, Vec3 right, Vec3 up, Vec4 color)
{
    return MeshBuilder()
        .AddQuad(centre - right - up, centre - right + up, centre + right + up, centre + right - up)
        .Paint(color);
}

} // namespace

std::string FileName(const DataNode& entry)
{
    std::string name = entry.At("name").AsString();
    std::erase(name, ' ');
    return fmt::format("{}_{}", entry.At("id").AsInt(), name);
}

std::string PartFileName(const DataNode& entry)
{
    // Divided by the step, a valid id is 1 to 255: 5 and 1275 pass, while 0, 7 and 1280 fail.
    constexpr int Step = 5, Largest = 255 * Step;
    const DataNode& id = entry.At("id");
    if (id.AsInt() <= 0 || id.AsInt() > Largest || id.AsInt() % Step != 0)
        id.Fail(fmt::format("a part's id must be a multiple of {} up to {}", Step, Largest));
    return FileName(entry);
}

std::string Yaml(Vec3 vector)
{
    return fmt::format("[{:.3f}, {:.3f}, {:.3f}]", vector.x, vector.y, vector.z);
}

std::string Yaml(const Anchor& anchor)
{
    return fmt::format("{{position: {}, rotation: {}, scale: {}}}", Yaml(anchor.position), Yaml(anchor.rotation),
                       Yaml(anchor.scale));
}

MeshBuilder NightGlow(const Body& body, float beamLength)
{
    constexpr float AboveRoad = 0.05f;
    const Vec4 red(1, 0.1f, 0.05f, 1), warm(1, 0.93f, 0.76f, 0.15f);
    const Vec3 tail(body.tailLamp.x, body.tailLamp.y, body.tailLamp.z - 0.12f);
    // The beam climbs a little, or a dip in the road or of the nose would cut it off.
    const float climb = beamLength * 0.018f;
    // For a length of 10 the quad rises from 0.05 at its near edge to 0.41 at its far one, and
    // starts 0.8 behind the lamp.
    const Vec3 beam(body.headLamp.x, AboveRoad + climb, body.headLamp.z + beamLength * 0.42f);
    return Glow(tail, {0.44f, 0, 0}, {0, 0.28f, 0}, red * Vec4(1, 1, 1, 0.7f))
        .Add(Glow({tail.x, AboveRoad, tail.z - 0.4f}, {1.0f, 0, 0}, {0, 0, 1.3f}, red * Vec4(1, 1, 1, 0.22f)))
        .Add(Glow(beam, {1.2f + beamLength * 0.06f, 0, 0}, {0, climb, beamLength / 2}, warm));
}

} // namespace Bake

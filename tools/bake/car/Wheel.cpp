/*
 * Builds a car's wheel from turned profiles, boxes and lofted spokes, coloured by vertex.
 * BuildWheel sums tyre, barrel and centre in metres, with the wheel's outer side toward +y, and
 * turns the sum onto the x axis last, because the parts' depths and the spokes' colour test rely
 * on y being the axle. BuildPlainWheel makes do with two turned profiles.
 */
#include "bake/car/Wheel.h"

#include "bake/mesh/Shapes.h"

// Wheels are built lying on their backs, round the y axis, and stood up at the end.

namespace Bake {
namespace {

constexpr float Face = WheelWidth / 2;
constexpr float WireWidth = 0.06f;
constexpr int Sides = 20;

// With 8 sides, the fewest used here, neighbouring facets differ by 45 degrees, so smoothing at 50
// still rounds them.
MeshBuilder Turned(const std::vector<Vec2>& profile, Coat coat, int sides = Sides)
{
    return Shapes::Lathe(profile, sides).Smooth(50).Paint(VertexColor(coat));
}

MeshBuilder Disc(float radius, float y, Coat coat, int sides)
{
    return Shapes::Polygon(Outlines::Ellipse({0, 0}, Vec2(radius), sides))
        .Rotate({-90, 0, 0})
        .Move({0, y, 0})
        .Paint(VertexColor(coat));
}

MeshBuilder Tyre(const WheelDesign& design)
{
    // Lugs reach out to WheelRadius, so the tread shrinks by 12 mm to keep the wheel's size.
    const float rim = design.rim * WheelRadius, tread = WheelRadius - (design.lugs > 0 ? 0.012f : 0);
    const Vec2 wall(glm::mix(rim, tread, 0.62f), Face);
    MeshBuilder tyre = Turned({{tread, -Face}, {tread, Face - 0.025f}, wall, {rim, Face - 0.004f}}, Coat::Rubber);
    tyre.Add(Disc(tread, -Face, Coat::Cavity, Sides).Flip());
    // The band lies 2 to 5 mm above the wall, or the two would flicker. A white one runs from the
    // wall's bend to the rim, another covers the outer 40% of that width.
    if (design.ring != Coat::Rubber)
        tyre.Add(Turned(
            {wall + Vec2(0, 0.002f), {glm::mix(rim, wall.x, design.ring == Coat::White ? 0 : 0.6f), Face + 0.001f}},
            design.ring));
    if (design.lugs > 0)
        tyre.Add(Shapes::Box({tread - 0.03f, -Face * 0.9f, -0.026f}, {WheelRadius, Face * 1.02f, 0.026f})
                     .Paint(VertexColor(Coat::Rubber))
                     .RepeatAround({0, 1, 0}, design.lugs));
    return tyre;
}

MeshBuilder Barrel(const WheelDesign& design)
{
    // By default the back lies at 0.1 - 0.01 - 0.02 - 0.04 = 0.03. The ten-sided disc there
    // reaches at least 1.02 * cos 18° = 0.97 of `inner`, past the wall's end at 0.94, so no gap
    // shows.
    const float rim = design.rim * WheelRadius, inner = rim * (1 - design.lip);
    const float back = Face - design.dish - design.concave - 0.04f;
    return Turned({{rim + 0.004f, Face - 0.004f}, {inner, Face + 0.003f}}, design.lipAs)
        .Add(
            Turned({{inner, Face + 0.003f}, {inner * 0.94f, back}}, design.dish > 0.025f ? design.lipAs : Coat::Carbon))
        .Add(Disc(inner * 1.02f, back, Coat::Cavity, 10))
        .Add(Disc(inner * 0.72f, back + 0.008f, Coat::Plastic, 14));
}

/// One spoke from the hub to the rim, which ends `part` degrees off its start.
MeshBuilder Spoke(const WheelDesign& design, float part)
{
    // Both ends overlap their neighbours: by default a spoke runs from 0.192 to 0.944, under a hub
    // of 0.24 and past the lip's inner edge at 0.93.
    const float rim = design.rim * WheelRadius, start = design.hub * 0.8f, end = 1 - design.lip * 0.8f;
    const bool straight = design.forkFrom == 0 && design.twist == 0;
    const std::vector<float> radii =
        straight ? std::vector{start, end} : std::vector{start, design.forkFrom > 0 ? design.forkFrom : 0.6f, end};
    Shapes::Sections sections;
    for (const float radius : radii) {
        // With `forkFrom` set, the halves run together up to that radius and part only at the last
        // section; otherwise they lie apart from the hub on.
        const float t = (radius - start) / (end - start), parted = design.forkFrom > 0 ? (radius == end) : 1;
        const float angle = glm::radians(design.twist * t * t + part * parted);
        const Vec3 out(std::sin(angle), 0, std::cos(angle)), across(out.z, 0, -out.x), depth(0, 0.028f, 0);
        const Vec3 top = out * radius * rim + Vec3(0, Face - design.dish - design.concave * (1 - t), 0);
        const Vec3 half = across * (glm::mix(design.spokeWidth.x, design.spokeWidth.y, t) * rim / 2);
        sections.push_back({top + half * 1.3f - depth, top + half, top - half, top - half * 1.3f - depth});
    }
    // The flanks of a wire would be thinner than a pixel.
    if (design.spokeWidth.x < WireWidth)
        for (std::vector<Vec3>& section : sections)
            section = {section[1], section[2]};
    MeshBuilder spoke = Shapes::Loft(sections).Smooth(30);
    // Colours follow the true slope of a face, not its smoothed normals, and need the wheel still
    // lying down.
    for (MeshFace& face : spoke.Faces())
        for (MeshVertex& vertex : face.corners)
            vertex.color = VertexColor(face.Normal().y > 0.6f ? Coat::Rim : Coat::RimShade);
    return spoke;
}

MeshBuilder Centre(const WheelDesign& design)
{
    // The cap has a least size: by default 0.42 of the hub is 20 mm, so 0.13 of the rim, 26 mm,
    // wins.
    const float rim = design.rim * WheelRadius, hub = design.hub * rim, cap = std::max(0.13f * rim, hub * 0.42f);
    const float top = Face - design.dish - design.concave + 0.006f;
    const int sides = design.hub > 0.4f ? Sides : 8;
    MeshBuilder spokes = Spoke(design, design.fork / 2);
    if (design.fork > 0)
        spokes.Add(Spoke(design, -design.fork / 2));
    return spokes.RepeatAround({0, 1, 0}, design.spokes)
        .Add(Turned({{hub, top - 0.008f}, {cap, top + 0.004f}}, Coat::Rim, sides))
        .Add(Turned({{cap, top + 0.004f}, {0, top + 0.014f}}, design.capAs, sides));
}

MeshBuilder StoodUp(MeshBuilder wheel)
{
    return wheel.Rotate({0, 0, -90}).SetUv({0, 0});
}

} // namespace

MeshBuilder BuildWheel(const WheelDesign& design)
{
    return StoodUp(Tyre(design).Add(Barrel(design)).Add(Centre(design)));
}

MeshBuilder BuildPlainWheel()
{
    constexpr int FewSides = 12;
    constexpr float Rim = WheelRadius * 0.62f;
    return StoodUp(Turned({{WheelRadius, -Face}, {WheelRadius, Face}, {Rim, Face}}, Coat::Rubber, FewSides)
                       .Add(Turned({{Rim, Face}, {0, Face + 0.02f}}, Coat::Rim, FewSides)));
}

} // namespace Bake

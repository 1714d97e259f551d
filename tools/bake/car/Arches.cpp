/*
 * Opens the wheel arches in the right half of a car's skin and makes what fills them. CutArches
 * and BuildArch trace the same ArchLine at different radii, so that the lip overlaps the edge of
 * the hole. BuildArches measures the lip's position on the skin and therefore needs it uncut,
 * while CutArches returns the one with the holes.
 */
#include "bake/car/Arches.h"

#include "bake/car/Stencil.h"

namespace Bake {
namespace {

// Has to stay wider than the 0.035 by which CutArches cuts beyond the arch radius, or the raw edge
// would show.
constexpr float LipWidth = 0.06f;

/// In (z, y), from the floor ahead of the wheel over its top to the floor behind it.
Outline ArchLine(const BodyDesign& design, float axle, float radius, int steps)
{
    // The angle at which the arch reaches just above the floor. With clearance 0.2, wheel radius
    // 0.33 and radius 0.4 it is asin(-0.295), about -17 degrees, so the line runs from -17 to 197.
    // The clamp keeps asin within its domain.
    const float foot = std::asin(std::clamp((design.clearance + 0.012f - design.wheelRadius) / radius, -0.9f, 0.9f));
    Outline line;
    for (int i = 0; i <= steps; ++i) {
        const float angle =
            glm::mix(foot, glm::radians(180.0f) - foot, static_cast<float>(i) / static_cast<float>(steps));
        line.push_back(Vec2(axle, design.wheelRadius) + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return line;
}

/// A ring of the arch that lies `out` beyond the skin, but no further in than a little behind the flank.
std::vector<Vec3> OnSkin(const Hull& hull, const MeshBuilder& skin, const Outline& line, float out)
{
    std::vector<Vec3> ring;
    for (const Vec2& point : line) {
        const auto hit = Probe(skin, {hull.Design().width, point.y, point.x}, {-1, 0, 0});
        const float flank = hull.HalfWidth(point.x);
        // With a flank at 0.9, a miss gives 0.86, and a hit as deep as 0.5 is brought out to 0.76,
        // so the ring cannot fold into the body.
        ring.emplace_back(std::max(hit ? hit->position.x : flank - 0.04f, flank - 0.14f) + out, point.y, point.x);
    }
    return ring;
}

std::vector<Vec3> AtX(std::vector<Vec3> ring, float x)
{
    for (Vec3& point : ring)
        point.x = x;
    return ring;
}

// The x of the inner wall: the tyre's width and 0.1 to spare, measured in from the side of the
// car.
float WellWall(const BodyDesign& design)
{
    return design.width / 2 - design.tyreWidth - 0.1f;
}

MeshBuilder BuildArch(const Hull& hull, const MeshBuilder& skin, float axle, Detail detail)
{
    const BodyDesign& design = hull.Design();
    const auto ring = [&](float beyond, float out) {
        const int steps = detail == Detail::Fine ? 12 : 7;
        return OnSkin(hull, skin, ArchLine(design, axle, design.ArchRadius() + beyond, steps), out);
    };
    const std::vector<Vec3> edge = ring(0, design.flare);
    // The inner ring stands out by the flare, while the outer one sinks slightly under the skin so
    // that no gap shows.
    Shapes::Sections lip{edge, ring(LipWidth + design.flare * 0.5f, -0.002f)};
    // Rings must stay in order from the inside out, hence the insertion in the middle.
    if (detail == Detail::Fine)
        lip.insert(lip.begin() + 1, ring(0.022f, design.flare + 0.004f));

    const std::vector<Vec3> wall = AtX(edge, WellWall(design));
    MeshBuilder well = Shapes::Loft({wall, edge});
    // A fan from the first point closes the inner end of the well; the arch is convex, so the
    // triangles do not overlap.
    for (size_t i = 2; i < wall.size(); ++i)
        well.AddTriangle(wall[0], wall[i], wall[i - 1]);
    return Shapes::Loft(lip).Smooth(50).Paint(VertexColor(design.arches)).Add(well.Paint(VertexColor(Coat::Cavity)));
}

MeshBuilder BuildFloor(const Hull& hull)
{
    const BodyDesign& design = hull.Design();
    const float reach = design.length / 2 - 0.35f, y = design.clearance + 0.01f, top = design.wheelRadius + 0.12f;
    const float front = design.FrontAxle() - design.ArchRadius(), rear = design.RearAxle() + design.ArchRadius();
    const float sill = hull.HalfWidth(0) - 0.04f;
    // The box fits between the wells, 0.01 clear of their walls. The quad widens the floor to the
    // sills, but just between the rear and front arches, where no wheel is in the way.
    return Shapes::Box({0, y, -reach}, {WellWall(design) - 0.01f, std::max(top, y + 0.1f), reach})
        .AddQuad({0, y, rear}, {sill, y, rear}, {sill, y, front}, {0, y, front})
        .Paint(VertexColor(Coat::Cavity));
}

} // namespace

MeshBuilder CutArches(const BodyDesign& design, MeshBuilder skin)
{
    for (const float axle : {design.FrontAxle(), design.RearAxle()}) {
        // The lip hides the cut, so a few straight sides will do.
        Outline outline = ArchLine(design, axle, design.ArchRadius() + 0.035f, 7);
        // Closes the outline down to the ground, so the skin below the feet of the arch goes as
        // well.
        outline.insert(outline.end(), {{outline.back().x + 0.02f, 0}, {outline.front().x - 0.02f, 0}});
        // Seen from the side the whole body overlaps the outline; the test on x limits the cut to
        // the outer 0.2 of the half. The result feeds the next axle's cut.
        skin = Stencil{[](const MeshVertex& vertex) { return Vec2(vertex.position.z, vertex.position.y); },
                       [&](const MeshFace& face) { return face.Centre().x > design.width / 2 - 0.2f; }, outline}
                   .Outside(skin);
    }
    return skin;
}

MeshBuilder BuildArches(const Hull& hull, const MeshBuilder& skin, Detail detail)
{
    return BuildArch(hull, skin, hull.Design().FrontAxle(), detail)
        .Add(BuildArch(hull, skin, hull.Design().RearAxle(), detail))
        .Add(BuildFloor(hull));
}

} // namespace Bake

/*
 * Assembles a vehicle body and works out where its other parts attach. BuildBody makes the hull
 * and cabin, lets a Trimmer apply seams and trims to the cut skin, and reads the lamps and the
 * plate's place from the result. Only then do the arches, cabin, mirrors and plate join the mesh,
 * so that the final darkening and the vinyl coordinates cover everything. Anchors come from the
 * Trimmer's panels and from the design's measurements.
 */
#include "bake/car/Body.h"

#include "bake/car/Arches.h"
#include "bake/car/Cabin.h"
#include "bake/car/Trimmer.h"
#include "bake/car/Wheel.h"

#include <stdexcept>

namespace Bake {
namespace {

/// The width of car that hoods, roofs and spoilers are drawn for.
constexpr float PartWidth = 1.84f;

MeshBuilder Mirrors(const Cabin& cabin, const CabinDesign& design, Detail detail)
{
    // The foot lies the inset inside the flank, so adding it back puts the head 0.06 outside the
    // flank.
    const Vec3 head = cabin.mirrorFoot + Vec3(design.inset + 0.06f, 0.085f, 0);
    if (detail == Detail::Coarse)
        return BuildPiece({.as = Coat::Plastic, .size = {0.2f, 0.12f, 0.07f}}, head - Vec3(0.06f, 0, 0));
    const auto ring = [](float z, float share) {
        std::vector<Vec3> points;
        for (const Vec2& point :
             Outlines::Rounded({{-0.08f, -0.04f}, {0.07f, -0.035f}, {0.095f, 0.05f}, {-0.08f, 0.04f}}, 0.03f, 1))
            points.emplace_back(point * share, z - point.x * 0.25f);
        return points;
    };
    MeshBuilder mirror = Shapes::SolidLoft({ring(-0.03f, 1), ring(0.02f, 0.95f), ring(0.06f, 0.55f)}).Smooth(60);
    mirror.Paint(VertexColor(design.roof));
    // The glass starts 0.003 behind the back of the housing and is a little smaller, which leaves
    // a rim round it.
    mirror.Add(Shapes::SolidLoft({ring(-0.033f, 0.82f), ring(-0.02f, 0.82f)}).Paint(VertexColor(Coat::Lens)))
        .Move(head);
    // Comes after the move, because its ends are already in the body's coordinates.
    mirror.Add(Shapes::Tube({cabin.mirrorFoot - Vec3(0.02f, 0.02f, 0), head - Vec3(0.03f, 0.02f, 0)}, 0.018f, 4)
                   .Paint(VertexColor(Coat::Black)));
    return mirror.MirrorX();
}

MeshBuilder NumberPlate(Vec3 centre)
{
    return BuildPiece({.as = Coat::Black, .at = {0, 0, 0.045f}, .size = {0.52f, 0.15f, 0.08f}}, centre)
        .Add(BuildPiece({.as = Coat::White, .at = {0, 0, 0.01f}, .size = {0.49f, 0.122f, 0.02f}}, centre))
        .Add(BuildPiece({.as = Coat::Blue, .size = {0.04f, 0.122f, 0.008f}}, centre).Move({-0.225f, 0, 0}));
}

Trim DoorSeams(const BodyDesign& design)
{
    Trim seams{.view = View::Side};
    // Side marks are placed in shares of the length, 0 at the tail and 1 at the nose, hence the
    // division and the half. This is the nearest to the rear arch that a seam may come down.
    const float rearArch = (design.RearAxle() + design.ArchRadius() + 0.14f) / design.length + 0.5f;
    // The front door begins at the foot of the windscreen or behind the front arch, whichever is
    // further back. With an axle at 1.3, an arch of 0.4 and a length of 4.4 the arch's limit is
    // 0.74 / 4.4 + 0.5 = 0.668.
    float front = std::min(design.cabin.stations[3] - 0.04f,
                           (design.FrontAxle() - design.ArchRadius() - 0.16f) / design.length + 0.5f);
    seams.marks.push_back({.as = Coat::Seam, .line = {{front - 0.008f, 1.0f}, {front, 0.7f}, {front, 0.17f}}});
    for (const float rear : design.doors) {
        // Moves the bottom of the seam forward where it would run into the rear arch.
        const float foot = std::max(rear + 0.025f, rearArch);
        seams.marks.push_back(
            {.as = Coat::Seam, .line = {{rear, 1.0f}, {rear + 0.003f, 0.62f}, {foot, 0.17f}, {front, 0.17f}}});
        seams.marks.push_back(
            {.as = design.cabin.frame, .box = {rear + 0.018f, 0.73f, rear + 0.055f, 0.77f}, .proud = 0.012f});
        // The next door starts where this one ends, so the doors must be listed from front to
        // back.
        front = foot;
    }
    return seams;
}

/// Vinyls are drawn as a side view in the lower half of their picture and as half a top view in the upper half.
void ProjectVinyl(MeshBuilder& mesh, const Hull& hull)
{
    const BodyDesign& design = hull.Design();
    for (MeshFace& face : mesh.Faces()) {
        const Vec3 centre = face.Centre();
        // Decided for a whole face, since corners in different halves of the picture would smear
        // it across both.
        const bool flank = std::abs(face.Normal().x) > 0.45f || std::abs(centre.x) > hull.HalfWidth(centre.z) - 0.1f;
        for (MeshVertex& vertex : face.corners) {
            const Vec3 at = vertex.position;
            const float up = (at.y - design.clearance) / (hull.Belt(0) - design.clearance);
            // The flank reaches 0.45 at the belt and stops at 0.49, short of the top view, which
            // runs from 0.99 on the centre line to 0.54 at the side.
            const float v =
                flank ? std::clamp(up * 0.45f, 0.004f, 0.49f) : 0.99f - 0.45f * std::abs(at.x) / (design.width / 2);
            const bool painted = SurfaceOf(vertex) == Surface::Paint;
            // Replaces whatever coordinates the mesh had, such as the section numbers of the
            // cabin's loft. Surfaces other than paint get a fixed point.
            vertex.uv = painted ? Vec2(std::clamp(at.z / design.length + 0.5f, 0.004f, 0.996f), v) : Vec2(0);
        }
    }
}

/// The middle of the outermost lamp of one colour on one end.
Vec3 LampCentre(const MeshBuilder& mesh, Coat coat, float direction)
{
    Vec3 sum(0);
    float total = 0;
    for (const MeshFace& face : mesh.Faces()) {
        const auto& [a, b, c] = face.corners;
        const Vec3 centre = face.Centre();
        // Compares the exact colour, so this has to see the mesh before anything alters its
        // colours.
        if (a.color != VertexColor(coat) || centre.x < 0 || centre.z * direction < 0)
            continue;
        // Area times x squared draws the mean outwards: equal lamps at 0.4 and 0.8 weigh 0.16 and
        // 0.64, which gives 0.72 and not 0.6. The doubled area cancels out in the division.
        const float weight =
            glm::length(glm::cross(b.position - a.position, c.position - a.position)) * centre.x * centre.x;
        sum += centre * weight;
        total += weight;
    }
    if (total == 0)
        throw std::runtime_error(direction > 0 ? "the vehicle has no head lamps" : "the vehicle has no tail lamps");
    return sum / total;
}

// Tilts the part about the x axis to match the panel: a level one gives 0 degrees, and one whose
// normal leans halfway forward gives 45.
Anchor OnPanel(const MeshVertex& point, Vec3 scale)
{
    return {{0, point.position.y, point.position.z},
            {glm::degrees(std::atan2(point.normal.z, point.normal.y)), 0, 0},
            scale};
}

void PlaceAnchors(Body& body, const BodyDesign& design, const Trimmer& trimmer)
{
    // The bonnet runs from the foot of the windscreen to the nose. With station 0.7 and a length
    // of 4.4 it is 1.32, so the hood is stretched by 1.32 / 1.2 = 1.1; the limit is 1.15.
    const float fit = design.width / PartWidth, bonnet = (1 - design.cabin.stations[3]) * design.length;
    body.hood = OnPanel(trimmer.Find(View::Bonnet, {0, bonnet * 0.54f}), {fit, 1, std::min(1.15f, bonnet / 1.2f)});
    body.roof = OnPanel(trimmer.Find(View::Roof, {0, 0.55f}), Vec3(fit));
    // An open cabin keeps just the windscreen's surround as its shell, so the height comes from
    // the design.
    if (design.cabin.open)
        body.roof.position.y = design.cabin.height;
    const MeshVertex deck = design.roofSpoiler ? trimmer.Find(View::Roof, {0.35f, 0.04f})
                                               : trimmer.Find(View::Deck, {0.45f, design.tail.rake + 0.24f});
    body.spoiler = {{0, deck.position.y, deck.position.z},
                    {},
                    design.roofSpoiler ? Vec3(0.76f, 0.7f, 0.9f) * fit : Vec3(fit, 1, 1)};

    // Puts the tyre's outer face at half the car's width plus the flare.
    const float radius = design.wheelRadius / WheelRadius, x = (design.width - design.tyreWidth) / 2 + design.flare;
    const Vec3 scale(design.tyreWidth / WheelWidth, radius, radius);
    body.frontWheel = {{x - 0.008f, design.wheelRadius, design.FrontAxle()}, {}, scale};
    body.rearWheel = {{x, design.wheelRadius, design.RearAxle()}, {}, scale};
}

} // namespace

Mat4 Anchor::Matrix() const
{
    return Compose(position, Euler(rotation), scale);
}

Body BuildBody(const BodyDesign& design, const TrimLibrary& trims, Detail detail)
{
    const Hull hull(design);
    const MeshBuilder skin = hull.Skin(detail);
    const Cabin cabin = BuildCabin(hull, detail);
    // Takes the skin both whole and with the arches cut out.
    Trimmer trimmer(hull, detail, skin, CutArches(design, skin), cabin.shell);
    if (!design.doors.empty())
        trimmer.Apply(DoorSeams(design));
    // Trims go on after the door seams and in the order of the design's list.
    for (const std::string& name : design.trims) {
        if (!trims.contains(name))
            throw std::runtime_error("there is no trim named " + name);
        trimmer.Apply(trims.at(name));
    }

    Body body{.mesh = trimmer.Result(), .exhausts = trimmer.Exhausts()};
    // Keeps the plate on the centre line and moves it 0.04 out behind the rear panel.
    body.plate = trimmer.Find(View::Rear, {0, design.plateHeight}).position * Vec3(0, 1, 1) - Vec3(0, 0, 0.04f);
    body.headLamp = LampCentre(body.mesh, Coat::Head, 1);
    body.tailLamp = LampCentre(body.mesh, Coat::Tail, -1);
    PlaceAnchors(body, design, trimmer);
    // These are built for the right half, hence the mirroring.
    body.mesh.Add(BuildArches(hull, skin, detail).Add(cabin.shell).Add(cabin.glazing).MirrorX());
    body.mesh.Add(Mirrors(cabin, design.cabin, detail)).Add(NumberPlate(body.plate));
    Darken(body.mesh, design.clearance, design.clearance + 0.3f, 0.72f);
    ProjectVinyl(body.mesh, hull);
    return body;
}

} // namespace Bake

/*
 * Builds the right half of a car's cabin as a shell with glazing laid over it. TraceRidge draws
 * the centre line from tail to nose, Section hangs a row of points from each point of that line,
 * and the loft through these rows is the shell. Windows, frames and pillars are not holes: Pane
 * copies patches of the shell and lifts them off it in layers. The screens are outlined by the
 * loft's point and section numbers, the side windows in side view. An open cabin keeps just the
 * surround of the windscreen and gets an inside.
 */
#include "bake/car/Cabin.h"

#include "bake/car/Stencil.h"

#include <algorithm>

namespace Bake {
namespace {

// The points of a section, from the belt to the middle of the roof.
constexpr float EaveLow = 2, EaveHigh = 4, Ridge = 6;
constexpr float FrameWidth = 0.018f;

/// Lofts the cabin along its side view. The loft's texture coordinates number points and sections, which gives the two
/// screens a plane to be drawn in however steep or flat they lie.
class CabinLoft {
public:
    // The ridge has to be complete before the first section is made, because a section's shape
    // depends on where it lies between the ridge's two ends.
    CabinLoft(const Hull& hull, Detail detail)
        : hull(hull),
          body(hull.Design()),
          design(body.cabin),
          fine(detail == Detail::Fine),
          layer(fine ? 0.003f : 0.008f)
    {
        TraceRidge();
        for (const Vec2& point : ridge)
            sections.push_back(Section(point));
        shell = SmoothHalf(Shapes::Loft(sections), 50).Paint(VertexColor(design.roof));
    }

    Cabin Build() const { return design.open ? OpenCabin() : ClosedCabin(); }

private:
    // Slightly sunk, so that the cabin meets the body without a gap.
    Vec2 Foot(float place) const
    {
        const float z = body.Z(place);
        return {z, hull.Belt(z) + body.crown - 0.015f};
    }

    // A quadratic curve. It leaves out its first point, which must already be the last of the
    // ridge; a single step adds just the end and so gives a straight line.
    void AddCurve(Vec2 from, Vec2 control, Vec2 to, int steps)
    {
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            ridge.push_back(glm::mix(glm::mix(from, control, t), glm::mix(control, to, t), t));
        }
    }

    void AddScreen(Vec2 from, Vec2 to)
    {
        constexpr float Bulge = 0.045f;
        // The control point is the middle of the chord, pushed out at right angles by 4.5% of its
        // length; the curve itself bulges half as much. Going from tail to nose makes that side
        // the upper one.
        AddCurve(from, (from + to) * 0.5f + Vec2(from.y - to.y, to.x - from.x) * Bulge, to, fine ? 3 : 1);
    }

    /// The centre line in (z, y): rear window, rounded edge, roof, rounded edge, windscreen.
    void TraceRidge()
    {
        const Vec2 tail = Foot(design.stations[0]), nose = Foot(design.stations[3]);
        const Vec2 rear(body.Z(design.stations[1]), design.height - design.drop.x);
        const Vec2 front(body.Z(design.stations[2]), design.height - design.drop.y);
        // The roof's curve passes about halfway between this control point and the line joining
        // its ends. With both drops 0.1 that is around (0.084 - 0.1) / 2 = -0.008, so the roof
        // peaks close to the design's height.
        const Vec2 peak((rear.x + front.x) / 2, design.height + (design.drop.x + design.drop.y) * 0.42f);
        const auto near = [](Vec2 corner, Vec2 other) {
            // A point 0.11 from the corner, but at most 40% of the way, so that short stretches
            // are not used up by the rounding: 0.2 apart gives 0.08.
            return glm::mix(corner, other, std::min(0.4f, 0.11f / glm::distance(corner, other)));
        };
        ridge = {tail};
        AddScreen(tail, near(rear, tail));
        // Section numbers count from zero. In fine detail the rear screen spans 0 to 3 and the
        // windscreen 11 to 14, out of 15 sections.
        rearScreenTop = static_cast<float>(ridge.size() - 1);
        AddCurve(ridge.back(), rear, near(rear, peak), fine ? 2 : 1);
        AddCurve(ridge.back(), peak, near(front, peak), fine ? 4 : 2);
        AddCurve(ridge.back(), front, near(front, nose), fine ? 2 : 1);
        windscreenTop = static_cast<float>(ridge.size() - 1);
        AddScreen(ridge.back(), nose);
    }

    std::vector<Vec3> Section(Vec2 top) const
    {
        const float along = (top.x - ridge.front().x) / (ridge.back().x - ridge.front().x);
        const float waist = hull.HalfWidth(body.Z((design.stations[0] + design.stations[3]) / 2));
        // The taper narrows the cabin towards the tail and has no effect at the nose.
        const float foot = (waist - design.inset) * (1 - design.taper * (1 - along) * (1 - along));
        // At the ends of the cabin the eave drops below the belt; the base then follows it down so
        // that the points stay in order.
        const float belt = hull.Belt(top.x), eave = top.y - 0.1f, base = std::min(belt - 0.06f, eave - 0.02f);
        const auto wall = [&](float y) {
            const float rise = std::max(0.0f, y - belt);
            // Upright up to the belt, then leaning in faster the higher it goes: at 0.4 above the
            // belt by 0.4 times the lean.
            return foot - design.lean * rise * (0.7f + 0.75f * rise);
        };
        const auto point = [&](float x, float y) {
            // Bends the ends round in plan. The centre line stays put while the sides move back at
            // the nose, by the full bow at the cabin's foot, and forward at the tail, by 60% of
            // it.
            return Vec3(x, y, top.x - (2 * along - 1) * design.bow * (along > 0.5f ? 1 : 0.6f) * x * x / (foot * foot));
        };
        const float edge = wall(eave), middle = (base + eave) / 2;
        // The places in this list are the point numbers that EaveLow, EaveHigh and Ridge refer to,
        // so they must change together.
        return {point(wall(base), base),
                point(wall(middle), middle),
                point(edge, eave),
                point(edge - 0.035f, top.y - 0.058f),
                point(edge - 0.1f, top.y - 0.034f),
                point(edge * 0.45f, top.y - 0.009f),
                point(0, top.y)};
    }

    MeshBuilder Pane(const Stencil& stencil, Coat coat, float layers) const
    {
        // Frames use one layer, glass two and pillars three, which decides what covers what.
        MeshBuilder pane = Lifted(stencil.Inside(shell), layer * layers).Paint(VertexColor(coat));
        return coat == Coat::Glass ? Darken(pane, design.height, Foot(design.stations[3]).y, 0.45f) : pane;
    }

    /// A patch of the loft between two section numbers, from a point number to the centre line.
    Stencil Patch(float from, float to, float point, float rounding) const
    {
        const Vec2 numbers(Ridge, ridge.size() - 1);
        // Reaches past the centre line, so the corners rounded there fall off the mesh and the two
        // halves of a screen meet without a notch.
        const Outline outline = Outlines::Rectangle({point, from}, {Ridge + 2, to});
        return {[numbers](const MeshVertex& vertex) { return vertex.uv * numbers; },
                [](const MeshFace&) { return true; }, Outlines::Rounded(outline, fine ? rounding : 0)};
    }

    MeshBuilder Screen(float from, float to) const
    {
        MeshBuilder screen = Pane(Patch(from, to, EaveHigh - 0.25f, 0.3f), Coat::Glass, 2);
        if (fine)
            screen.Add(Pane(Patch(from - 0.08f, to + 0.08f, EaveHigh - 0.6f, 0.36f), design.frame, 1));
        return screen;
    }

    static Stencil FromSide(Outline outline)
    {
        return {[](const MeshVertex& vertex) { return Vec2(vertex.position.z, vertex.position.y); },
                [](const MeshFace& face) { return face.Normal().x > 0.3f; }, std::move(outline)};
    }

    /// In (z, y): under the eave, above the belt and ahead of the rear pillar.
    Outline SideWindow() const
    {
        Outline outline;
        for (const std::vector<Vec3>& section : sections)
            outline.emplace_back(section[static_cast<size_t>(EaveLow)].z,
                                 section[static_cast<size_t>(EaveLow)].y - 0.008f);
        const auto sill = [&](float z) { return Vec2(z, hull.Belt(z) + 0.045f); };
        const Vec2 rear = sill(body.Z(design.windowEnd.x));
        // The direction of a line decides what is kept: going forwards along the sill keeps what
        // is above it, and going down the rear pillar keeps what is ahead of it.
        outline = Outlines::LeftOf(Outlines::Hull(outline), rear, sill(ridge.back().x - 0.3f));
        return Outlines::LeftOf(outline, {body.Z(design.windowEnd.y), design.height}, rear);
    }

    MeshBuilder SideGlazing(const Outline& window) const
    {
        MeshBuilder glazing = Pane(FromSide(window), Coat::Glass, 2);
        if (fine)
            glazing.Add(Pane(FromSide(Outlines::Grown(window, FrameWidth)), design.frame, 1));
        for (const float place : design.pillars) {
            const float z = body.Z(place), belt = hull.Belt(z), half = 0.035f, slant = fine ? 0.06f : 0;
            // Two cuts of the window leave a strip 0.07 wide that leans back by 0.06 at the top in
            // fine detail. Cut from the window, it cannot stick out beyond the glass.
            const Outline behind = Outlines::LeftOf(window, {z + half, belt}, {z + half - slant, design.height});
            const Outline pillar = Outlines::LeftOf(behind, {z - half - slant, design.height}, {z - half, belt});
            glazing.Add(Pane(FromSide(pillar), fine ? Coat::Black : design.roof, 3));
        }
        return glazing;
    }

    Vec3 MirrorFoot() const
    {
        // The bow is taken off because the windscreen's foot lies that much further back at the
        // side than on the centre line.
        const float z = glm::mix(ridge.back().x - design.bow, body.Z(design.stations[2]), 0.42f);
        return {hull.HalfWidth(z) - design.inset, hull.Shoulder(z), z};
    }

    Cabin ClosedCabin() const
    {
        // The end is one past the last section, so the glass runs down to the foot of the
        // windscreen and its lower rounding falls off the shell.
        MeshBuilder glazing = SideGlazing(SideWindow()).Add(Screen(windscreenTop, static_cast<float>(ridge.size())));
        // The value is the share of the rear screen that stays closed from below: 0.25 of 3
        // sections starts the glass at 0.75. From 1 on there is no rear window.
        if (design.rearWindow < 1)
            glazing.Add(Screen(design.rearWindow * rearScreenTop, rearScreenTop));
        return {shell, glazing, MirrorFoot()};
    }

    Cabin OpenCabin() const
    {
        const auto end = static_cast<float>(ridge.size());
        const MeshBuilder frame = Patch(windscreenTop - 0.6f, end, EaveLow - 0.3f, 0).Inside(shell);
        // The lining is a copy of the frame set 0.02 inwards and turned to face the seats.
        const MeshBuilder inside = Lifted(frame, -0.02f).Flip().Paint(VertexColor(Coat::Black));
        // The lining's normals point inwards, so going against them leads back out to the frame
        // and closes the gap between the two.
        const MeshBuilder edges = BorderWalls(inside, [](const MeshVertex& vertex) { return vertex.normal * -0.02f; });
        // A second pane facing inwards shows the windscreen from the seats; at 0.025 it lies just
        // in front of the lining.
        const MeshBuilder innerGlass =
            Lifted(Pane(Patch(windscreenTop, end, EaveHigh, 0.3f), Coat::Glass, 0), -0.025f).Flip();
        return {frame,
                Screen(windscreenTop, end)
                    .Add(inside)
                    .Add(innerGlass)
                    .Add(MeshBuilder(edges).Flip().Paint(VertexColor(design.roof))),
                MirrorFoot()};
    }

    // Members are initialised in this order and lean on those before them: the body comes from the
    // hull, the design from the body and the layer from the level of detail.
    const Hull& hull;
    const BodyDesign& body;
    const CabinDesign& design;
    const bool fine;
    const float layer;
    Outline ridge;
    float rearScreenTop = 0;
    float windscreenTop = 0;
    Shapes::Sections sections;
    MeshBuilder shell;
};

} // namespace

Cabin BuildCabin(const Hull& hull, Detail detail)
{
    return CabinLoft(hull, detail).Build();
}

} // namespace Bake

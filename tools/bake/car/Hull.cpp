/*
 * Shapes the lower body by computing cross-sections along z and lofting a skin through them.
 * Measurements such as width, floor and shoulder are functions of z, and Section combines them
 * into a row of points from the foot of the flank up to the centre line. Sections strings these
 * rows together from tail to nose, with extra ones that round off the ends. Skin then closes both
 * ends, bends them into shape and smooths the result.
 */
#include "bake/car/Hull.h"

#include <algorithm>

namespace Bake {
namespace {

/// How far the shaping of each end reaches into the car.
constexpr float EndReach = 1.0f;

float Square(float value)
{
    return value * value;
}

/// A cubic through the keys, with slopes that never overshoot them.
float Evaluate(const Profile& keys, float place)
{
    const auto chord = [&](size_t i) { return (keys[i + 1].y - keys[i].y) / (keys[i + 1].x - keys[i].x); };
    // The harmonic mean of the chords on either side: chords of 1 and 3 give 2 * 3 / 4 = 1.5.
    // Where they differ in sign the key is a peak or a dip and gets a level slope. The first and
    // last key use their only chord.
    const auto slope = [&](size_t i) {
        if (i == 0 || i + 1 == keys.size())
            return chord(i == 0 ? 0 : i - 1);
        const float product = chord(i - 1) * chord(i);
        return product > 0 ? 2 * product / (chord(i - 1) + chord(i)) : 0;
    };
    size_t i = 0;
    while (i + 2 < keys.size() && place > keys[i + 1].x)
        ++i;
    // The clamp holds the end key's value for places outside the keys. Keys must ascend in x
    // without repeats, or the span is zero or negative.
    const float span = keys[i + 1].x - keys[i].x, t = std::clamp((place - keys[i].x) / span, 0.0f, 1.0f);
    return glm::mix(keys[i].y, keys[i + 1].y, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (slope(i) * (1 - t) - slope(i + 1) * t);
}

// Equal inputs give a quarter of the blend more than either, so 0.07 adds 0.0175; once they differ
// by the blend or more, this is the plain maximum.
float SmoothMax(float a, float b, float blend)
{
    return std::max(a, b) + Square(std::max(0.0f, 1 - std::abs(a - b) / blend)) * blend / 4;
}

// Must match Section: the points from the foot up to and including `across(1)`, which is also the
// first point of the top.
size_t FlankPoints(Detail detail)
{
    return detail == Detail::Fine ? 9 : 5;
}

/// Closes a section with a grid whose rows continue the flank's points and whose columns continue the top's.
MeshBuilder EndFace(const std::vector<Vec3>& section, size_t flankPoints)
{
    const Vec3 &foot = section.front(), &corner = section[flankPoints - 1];
    Shapes::Sections columns;
    for (size_t top = flankPoints - 1; top < section.size(); ++top) {
        std::vector<Vec3>& column = columns.emplace_back();
        for (size_t row = 0; row < flankPoints; ++row) {
            const Vec3& flank = section[row];
            const float height = (flank.y - foot.y) / (corner.y - foot.y);
            // The first column repeats the flank and the last row repeats the top, so the face
            // meets the loft without a gap.
            column.emplace_back(flank.x * section[top].x / corner.x, flank.y + (section[top].y - corner.y) * height,
                                flank.z);
        }
    }
    return Shapes::Loft(columns);
}

} // namespace

float Hull::Endness(float z) const
{
    // Zero until one metre from the tip. With a length of 4.1, z = 1.55 lies 0.5 from it and gives
    // 0.5, of which the callers that square it take a quarter.
    return std::max(0.0f, 1 - (design.length / 2 - std::abs(z)) / EndReach);
}

float Hull::Axleness(float z) const
{
    // Measured inward from the axles, so it is negative over both overhangs and the result stays 1
    // there. The waist and the hollow in the doors therefore appear only between the wheels.
    const float distance = std::min(design.FrontAxle() - z, z - design.RearAxle());
    return 1 - glm::smoothstep(0.15f, 1.0f, distance);
}

float Hull::HalfWidth(float z) const
{
    return (design.width / 2 - design.haunch * (1 - Axleness(z))) * (1 - EndAt(z).taper * Square(Endness(z)));
}

float Hull::Floor(float z) const
{
    return design.clearance + EndAt(z).lift * Square(Endness(z));
}

float Hull::Belt(float z) const
{
    return Evaluate(design.belt, z / design.length + 0.5f);
}

float Hull::Shoulder(float z) const
{
    // The least height at an axle. The default design gives 0.34 + 0.38 + 0.045 + 0.036 = 0.801,
    // and half a metre away the limit is 0.085 lower.
    const float overArch = design.wheelRadius + design.ArchRadius() + 0.045f + design.shoulder * 0.4f;
    const float distance = std::min(std::abs(z - design.FrontAxle()), std::abs(z - design.RearAxle()));
    return SmoothMax(Belt(z), overArch - 0.34f * Square(distance), 0.07f);
}

std::vector<Vec3> Hull::Section(float z, Detail detail) const
{
    const float side = HalfWidth(z), floor = Floor(z), top = Shoulder(z), middle = Belt(z) + design.crown;
    // The cap keeps the rounded edge from using up the flank where the body is shallow.
    const float radius = std::min(design.shoulder, (top - floor) * 0.35f), crease = top - radius - 0.035f;
    const float hollow = design.scallop * (1 - Axleness(z)), edge = side - 0.04f - radius * 1.15f;
    const auto flank = [&](float in, float share) { return Vec3(side - in, glm::mix(floor, crease, share), z); };
    const auto round = [&](float in, float down) { return Vec3(side - 0.02f - radius * in, top - radius * down, z); };
    const auto across = [&](float share) {
        // Normally the top falls away from a raised middle. Over a wheel the shoulder can be the
        // higher one; the middle then stays level for 30% of the way out before it climbs to it.
        const float fall = middle > top ? Square(share) : glm::smoothstep(0.3f, 1.0f, share);
        return Vec3(edge * share, glm::mix(middle, top, fall), z);
    };
    if (detail == Detail::Coarse)
        return {flank(0.04f, 0), flank(0.008f, 0.45f), flank(0, 1), round(0.3f, 0.25f),
                across(1),       across(0.5f),         across(0)};
    return {flank(0.035f, 0),
            flank(0.018f, 0.17f),
            flank(0.018f + hollow, 0.36f),
            flank(0.006f + hollow * 0.5f, 0.68f),
            flank(0, 0.96f),
            flank(0.003f, 1),
            round(0.12f, 0.6f),
            round(0.52f, 0.16f),
            across(1),
            across(0.8f),
            across(0.56f),
            across(0.28f),
            across(0)};
}

/// The sections that round off one end, from the body outward.
Shapes::Sections Hull::EndSections(float direction, Detail detail) const
{
    const EndDesign& end = EndAt(direction);
    const int steps = detail == Detail::Fine ? 3 : 2;
    Shapes::Sections sections;
    for (int step = 0; step <= steps; ++step) {
        // Stopping at 80 degrees leaves a flat end for EndFace to close. With a corner of 0.2 the
        // last section lies 0.003 short of the tip and is about 0.165 narrower on this side.
        const float angle = glm::radians(80.0f) * static_cast<float>(step) / static_cast<float>(steps);
        const float z = direction * (design.length / 2 - end.corner * (1 - std::sin(angle))),
                    loss = 1 - std::cos(angle);
        const float floor = Floor(z);
        // Heights shrink towards the floor, so the lower edge stays put. Squaring the loss makes
        // the brow begin its curve later than the corner.
        const Vec2 shrink(1 - end.corner * loss / HalfWidth(z), 1 - end.brow * Square(loss) / (Shoulder(z) - floor));
        for (Vec3& point : sections.emplace_back(Section(z, detail)))
            point = {point.x * shrink.x, floor + (point.y - floor) * shrink.y, z};
    }
    return sections;
}

Shapes::Sections Hull::Sections(Detail detail) const
{
    Shapes::Sections sections = EndSections(-1, detail);
    const Shapes::Sections nose = EndSections(1, detail);
    // EndSections runs outward, so the tail is reversed to make z rise all the way from tail to
    // nose.
    std::ranges::reverse(sections);
    const float from = sections.back().front().z, to = nose.front().front().z;
    const int spans = detail == Detail::Fine ? 15 : 6;
    // Both limits are left out because the end sections already stand there; a repeat would give
    // faces of no length.
    for (int i = 1; i < spans; ++i)
        sections.push_back(Section(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(spans)), detail));
    sections.insert(sections.end(), nose.begin(), nose.end());
    return sections;
}

Vec3 Hull::Bend(Vec3 point) const
{
    const EndDesign& end = EndAt(point.z);
    const float tip = std::copysign(design.length / 2, point.z);
    // Height is taken as a share of the tip's own floor and shoulder, so that one curve serves the
    // whole end.
    const float height = std::clamp((point.y - Floor(tip)) / (Shoulder(tip) - Floor(tip)), 0.0f, 1.0f);
    const float setBack = end.sweep * Square(point.x / HalfWidth(tip)) +
                          end.rake * Square(std::max(0.0f, height - 0.35f) / 0.65f) +
                          end.undercut * Square(std::max(0.0f, 0.45f - height) / 0.45f);
    // The shift is towards the middle at both ends and fades to nothing a metre in. By default a
    // point at the tip's full half width and shoulder height moves 0.12 + 0.06 = 0.18.
    return point - Vec3(0, 0, std::copysign(setBack * Endness(point.z), point.z));
}

MeshBuilder Hull::Skin(Detail detail) const
{
    const Shapes::Sections sections = Sections(detail);
    MeshBuilder skin = Shapes::Loft(sections);
    // The faces are added before the bend so that their edges move with the loft's. The tail's is
    // flipped because the same order of points would make it face inward.
    skin.Add(EndFace(sections.back(), FlankPoints(detail))).Add(EndFace(sections.front(), FlankPoints(detail)).Flip());
    skin.ForEachVertex([this](MeshVertex& vertex) { vertex.position = Bend(vertex.position); });
    return SmoothHalf(skin, detail == Detail::Fine ? 42 : 55).Paint(VertexColor(Coat::Paint));
}

MeshBuilder SmoothHalf(MeshBuilder half, float degrees)
{
    // The mirrored half lets the normals along the centre line average both sides, so no crease
    // shows there once the halves are joined.
    return half.MirrorX().Smooth(degrees).RemoveFaces([](const MeshFace& face) { return face.Centre().x < 0; });
}

} // namespace Bake

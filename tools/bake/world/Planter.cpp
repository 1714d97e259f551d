/*
 * Turns placement rules into props standing on a piece's land. A rule is worked through for each
 * side it names, spots are drawn and tested, and Stand builds the prop, adds it to the model and
 * records its clearing. All rules share one generator and one list of clearings, so their order
 * changes the result.
 */
#include "bake/world/Planter.h"

#include <algorithm>

namespace Bake::World {
namespace {

/// The land rises and falls with the road while the water stays level, so props keep this far above it.
constexpr float ShoreMargin = 3.5f;
constexpr float SteepestSlope = 1;
constexpr int TriesForASpot = 4;

} // namespace

Planter::Planter(const PropLibrary& library, const HeightField& ground, std::optional<Water> water, uint32_t seed)
    : library(library), ground(ground), water(water), random(seed)
{
}

void Planter::Plant(const DataNode& entry)
{
    // A map holds the rule itself; anything else is looked up as a set, whose rules are planted in
    // turn.
    if (entry.IsMap())
        Plant(FromData<Placement>(entry));
    else
        for (const Placement& rule : library.Set(entry))
            Plant(rule);
}

void Planter::Plant(const Placement& rule)
{
    if (rule.afloat && !water)
        rule.prop.Pick(0).Fail("the map has no water to float on");
    // A side that is neither left nor right passes both tests, and the left is planted first.
    if (rule.side != Side::right)
        PlantSide(rule, -1);
    if (rule.side != Side::left)
        PlantSide(rule, 1);
}

void Planter::PlantSide(const Placement& rule, float side)
{
    const auto tryAt = [&](float z, bool isFixed) {
        Vec3 spot(rule.x.Draw(random) * side, 0, z);
        spot.y = rule.afloat ? water->level : rule.y.value_or(ground.Top(spot));
        // A rule with its own height skips the test, just as a fixed prop does.
        const bool fits = isFixed || rule.y || IsFree(rule, spot);
        if (fits)
            Stand(rule, spot, side);
        return fits;
    };
    if (rule.every > 0) {
        // The high end is left out: from 0 to 90 in steps of 30 gives 0, 30 and 60. A spot that is
        // taken stays a gap.
        for (int i = 0; i < CeilToInt((rule.z.high - rule.z.low) / rule.every); ++i)
            tryAt(rule.z.low + float(i) * rule.every, false);
    } else if (rule.count > 0) {
        for (int i = 0; i < rule.count; ++i)
            for (int tries = 0; tries < TriesForASpot && !tryAt(rule.z.Draw(random), false); ++tries) {
            }
    } else {
        tryAt(rule.z.Draw(random), true);
    }
}

bool Planter::IsFree(const Placement& rule, Vec3 spot) const
{
    const float height = ground.Top(spot);
    // Floating props need the ground at least 1 m under the water.
    if (rule.afloat ? height > water->level - 1 : water && height < water->level + ShoreMargin)
        return false;
    const float slope = std::abs(ground.Top(spot + Axis::Right) - ground.Top(spot - Axis::Right)) / 2;
    if (rule.count > 0 && !rule.steep && !rule.afloat && slope > SteepestSlope)
        return false;
    // Both radii count: a clearing of 5 m and a rule that clears 3 m need 8 m between centres.
    // Fixed props ignore this but leave clearings, so only later rules keep away from them.
    return std::ranges::none_of(clearings, [&](const Clearing& clearing) {
        return distance(clearing.centre, Vec2(spot.x, spot.z)) < clearing.radius + rule.clear;
    });
}

void Planter::Stand(const Placement& rule, Vec3 spot, float side)
{
    const DataNode& name = rule.prop.Pick(random.Bits());
    Model prop = library.Build(name, random.Bits());
    if (rule.afloat)
        for (MeshFace& face : prop.mesh.Faces())
            face.subMesh = face.subMesh == Scenery ? Afloat : face.subMesh;

    const float turn = rule.turn.value_or(Range{0, rule.count > 0 ? 360.0f : 0.0f}).Draw(random);
    const float size = rule.scale.Draw(random);
    const Vec3 scale = Vec3(1, rule.stretch.Draw(random), 1) * size;
    // Size and turn apply before the mirroring, so a prop on the left is the reflection of the
    // same one on the right. The negative determinant makes Model::Add turn its signs round.
    model.Add(std::move(prop), Compose(spot, {}, {side, 1, 1}) * Compose({}, Euler(0, turn, 0), scale));
    if (rule.clear > 0)
        clearings.push_back({{spot.x, spot.z}, rule.clear});
}

} // namespace Bake::World

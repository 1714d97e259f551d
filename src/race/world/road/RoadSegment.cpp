/*
 * Lays the parts of a road piece end to end along z and keeps the sum as the piece's length,
 * measured on first demand.
 */
#include "race/world/road/RoadSegment.h"

#include "engine/base/Types.h"

HALVIK_REGISTER(RoadSegment)
HALVIK_REGISTER(TrackSegment)

namespace {
constexpr std::string_view ConnectPoint = "connect_point";
}

float RoadSegment::Lenght()
{
    // A length of 1 or less counts as not yet measured.
    if (lenght <= 1)
        ArrangeAndComputeLenght();
    return lenght;
}

void RoadSegment::ArrangeAndComputeLenght()
{
    constexpr float TurnedAround = 90;
    lenght = 0;
    for (SceneObject* part : Owner().Children()) {
        const SceneObject* end = part->Find(ConnectPoint);
        if (!part->IsActiveSelf() || !end)
            continue;
        const float start = lenght;
        // With ends at 30 and 20, an unturned first part sits at 0, and a second one turned by 180
        // degrees sits at 50 and reaches back to 30.
        lenght += end->LocalPosition().z;
        // A part that is turned around has its origin at its far end.
        part->SetLocalPosition({0, 0, part->LocalEuler().y < TurnedAround ? start : lenght});
    }
}

void TrackSegment::Reset()
{
    if (!trackSpline)
        trackSpline = Owner().Find("trackspline");
    if (!connectPoint)
        connectPoint = Owner().Find(ConnectPoint);
}

/*
 * Start drops the group if the sky does not suit it, places it, and then checks once a second
 * whether the player has left it behind.
 */
#include "race/world/road/RoadDecal.h"

#include "engine/base/Random.h"
#include "engine/base/Types.h"
#include "race/RaceInfo.h"
#include "race/world/road/RoadPresenter.h"

HALVIK_REGISTER(RoadDecal)

bool RoadDecal::Verify(SkyMode mode)
{
    const int skyId = RaceInfo::specs.skyId;
    // Each sky id owns one bit, counted up from Day: id 3 gives 2 << 3 = 16, Night. A set of 0
    // matches no sky.
    return skyId < RaceInfo::Specifications::SkyCount &&
           (static_cast<int>(mode) & static_cast<int>(SkyMode::Day) << skyId) != 0;
}

void RoadDecal::SetTransform(float distance)
{
    Vec3 position, forward;
    RoadPresenter::GetTransform(distance, position, forward);
    Owner().SetLocalPosition(position);
    Owner().SetForward(forward);

    Random& random = Random::Shared();
    const float reach = RoadPresenter::Width() - randomRangeX;
    for (SceneObject* child : Owner().Children()) {
        child->SetLocalPosition({random.Float(-reach, reach), child->LocalPosition().y, child->LocalPosition().z});
        child->SetLocalEuler({0, random.Float(childrenRotationRange.x, childrenRotationRange.y), 0});
    }
}

Task RoadDecal::Start()
{
    constexpr float LeftBehind = 50;
    if (!Verify(skyMode)) {
        Destroy(Owner());
        co_return;
    }
    SetTransform(Owner().LocalPosition().z);
    for (;;) {
        // The leap is counted from the group's old place, not from the player: by default 180 to
        // 220 further on.
        if (RaceInfo::Player->position - Owner().Position().z > LeftBehind)
            SetTransform(Owner().LocalPosition().z + nextDistance +
                         Random::Shared().Float(randomRangeZ.x, randomRangeZ.y));
        co_await RealSeconds(1);
    }
}

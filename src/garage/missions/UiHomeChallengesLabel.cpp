#include "engine/base/Types.h"
#include "engine/scene/Component.h"
#include "garage/missions/DailyMissionsLogic.h"

#include <algorithm>

/// The home map's badge for a challenge whose reward waits to be claimed.
class UiHomeChallengesLabel final : public Component {
    Task Start() override
    {
        labelObject->SetActive(
            std::ranges::any_of(DailyMissionsLogic::Missions(), [](const Shared<DailyMission>& mission) {
                return !mission->claimedReward && DailyMissionsLogic::IsAccomplished(*mission);
            }));
        return {};
    }

    Ref<SceneObject> labelObject;
    HALVIK_FIELDS(UiHomeChallengesLabel, Component, labelObject)
};

HALVIK_REGISTER(UiHomeChallengesLabel)

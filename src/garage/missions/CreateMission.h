#pragma once

#include "data/config/models/DailyMission.h"
#include "engine/base/Random.h"

namespace DailyMissionsLogic {

/// Draws a mission's targets for a player at that mission level. The same generator state gives the same mission.
DailyMission CreateMission(int profileIndex, const Config::Models::DailyMissionChances& chances, Random& generator);

} // namespace DailyMissionsLogic

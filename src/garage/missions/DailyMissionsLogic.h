#pragma once

#include "data/config/models/DailyMission.h"
#include "data/profile/Result.h"

/// The day's two challenges: made from the server day's number, advanced by every finished race, and paid once.
///
/// A new day or a refresh replaces the missions. One that is still held then is harmless: it pays nothing.
namespace DailyMissionsLogic {

inline constexpr int MissionsPerDay = 2;

/// Load-phase hook, after the first scene.
void Initialize();
/// Today's, with their rewards up to date. None are made before the journey reaches the challenges.
std::vector<Shared<DailyMission>> Missions();
/// Counts the race in RaceInfo.
void OnRaceFinished();
/// Replaces the missions with those of the same day at the player's present level, and saves.
void CreateMissions(int count);
void ComputeRewards();
/// Pays and shows the reward, once. The caller checks that the mission is accomplished.
void ClaimReward(DailyMission& mission);

bool IsAccomplished(const DailyMission& mission);
inline const Result& IsAccomplished(const DailyMission& mission, int resultIndex)
{
    return Result::SetBool(resultIndex, IsAccomplished(mission));
}
/// Whether the counter, with `add` more, falls short of its target.
inline bool IsMissionValueFailed(const DailyMission::Values& value, int add = 0)
{
    return add + value.x < value.y;
}
/// Whether no counter has a target.
bool IsDataEmpty(const DailyMission::Data& data);

void Load();
void Save();
void Clear();

} // namespace DailyMissionsLogic

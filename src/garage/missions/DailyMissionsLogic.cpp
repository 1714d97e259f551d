/*
 * Keeps the day's missions in one saved object and carries them from creation to payment.
 * Missions() is the way in: it replaces missions of another day and refreshes the rewards before
 * handing them out. Finished races then raise the counters, and ClaimReward pays. Targets and
 * rewards both come from generators seeded with the configured seed plus the saved day, so they
 * can be worked out again at will.
 */
#include "garage/missions/DailyMissionsLogic.h"

#include "app/Game.h"
#include "core/storage/SavedObject.h"
#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/config/PlayerJourney.h"
#include "data/profile/Profile.h"
#include "garage/missions/CreateMission.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/timers/TimerManager.h"
#include "ui/console/ConsoleCommands.h"

#include <algorithm>

namespace DailyMissionsLogic {
namespace {

struct Data {
    // Drops null entries after reading, because the code below follows the mission pointers
    // unchecked.
    void AfterRead() { std::erase(missions, nullptr); }

    /// The server day that the missions belong to.
    int lastDay = 0;
    std::vector<Shared<DailyMission>> missions;
    HALVIK_RECORD(Data, lastDay, missions)
};

Halvik::SavedObject<Data> saved{"DailyMissions.Data"};

const Config::Models::DailyMissions& Settings()
{
    return GlobalConfig::RemoteConfig().dailyMissions;
}

// Returns a fresh generator on every call, so callers on the same day and seed see the same
// sequence. The sum is taken in 64 bits to avoid overflow.
Random GeneratorOfTheDay()
{
    return Random{std::int64_t{Settings().seed} + saved->lastDay};
}

/// Halves up.
int ToNearestTen(int value)
{
    // 44 becomes 40 and 45 becomes 50.
    return (value + 5) / 10 * 10;
}

bool AreChallengesOpen()
{
    return Profile::Tutorials() >= Extensions::GetTutorialValue(PlayerJourney::home_challenges);
}

/// The set that counts the current kind of race besides the total; null when it has none.
DailyMission::Data* SetOfThisRace(DailyMission& mission)
{
    switch (RaceInfo::mode) {
    case RaceInfo::Mode::Leagues:
        return &mission.league;
    case RaceInfo::Mode::Friends:
        return &mission.friendly;
    case RaceInfo::Mode::FreeDrive:
        return &mission.freeDrive;
    case RaceInfo::Mode::Ladder:
        return &mission.stairy;
    default:
        return nullptr;
    }
}

// A counter without a target passes, since its progress is not below zero.
bool IsMissionDataAccomplished(const DailyMission::Data& data)
{
    for (int index = 0; index < DailyMission::Data::Count; ++index)
        if (IsMissionValueFailed(data[index]))
            return false;
    return true;
}

/// Wins in a row count every win that follows a win: a loss does not take them back.
void UpdateMissionData(DailyMission::Data& data, const RaceInfo::Stats& stats)
{
    const int win = stats.IsWinner() ? 1 : 0;
    data.races.x += 1;
    data.wins.x += win;
    // In a counter, x is the progress and y the target; here z also holds the result of the
    // previous race. It has to be read before the next line overwrites it. Win, win, loss, win,
    // win adds 0, 1, 0, 0, 1.
    data.sequentialWin.x += data.sequentialWin.z > 0 ? win : 0;
    data.sequentialWin.z = win;
    data.outpaces.x += stats.totalOutpaces;
    data.outpacesPerfect.x += stats.totalOutpacesPerfect;
    data.outpacesPerfectSequential.x += stats.totalOutpacesPerfectSequential;
    data.nitro.x += stats.totalNitro;
    data.nitroBoosts.x += stats.totalNitroBoosts;
    data.nitroBoostsSequental.x += stats.totalNitroBoostsSequential;
}

void UpdateMission(DailyMission& mission, const RaceInfo::Stats& stats)
{
    UpdateMissionData(mission.total, stats);
    if (DailyMission::Data* set = SetOfThisRace(mission))
        UpdateMissionData(*set, stats);
}

/// A one-race mission counts only a race that meets its targets.
bool ValidateMission(const DailyMission& mission, const RaceInfo::Stats& stats)
{
    if (!mission.forceOneRace)
        return true;
    if (mission.forceNoCrash && stats.totalCrashes > 0)
        return false;
    // The race is tried on a copy, so one that misses a target leaves no partial progress in the
    // real mission.
    DailyMission trial = mission;
    UpdateMission(trial, stats);
    const DailyMission::Data* set = SetOfThisRace(trial);
    return IsMissionDataAccomplished(trial.total) && (!set || IsMissionDataAccomplished(*set));
}

} // namespace

HALVIK_CONSOLE_COMMAND(Clear, "missions", "clear")

void Initialize()
{
    Halvik::Game::Events::OnRaceFinished.Add(OnRaceFinished);
}

std::vector<Shared<DailyMission>> Missions()
{
    // Any difference in the day renews the missions, not just a later day.
    if (AreChallengesOpen() && (saved->missions.empty() || saved->lastDay != TimerManager::CurrentDay())) {
        // The day must be set before the missions are made, because their generator is seeded from
        // it.
        saved->lastDay = TimerManager::CurrentDay();
        CreateMissions(MissionsPerDay);
    }
    ComputeRewards();
    return saved->missions;
}

void OnRaceFinished()
{
    if (!AreChallengesOpen())
        return;
    // Going through Missions() means that a race finished after the day has changed counts for the
    // new day's missions.
    for (const Shared<DailyMission>& mission : Missions())
        if (ValidateMission(*mission, RaceInfo::Player->stats))
            UpdateMission(*mission, RaceInfo::Player->stats);
    Save();
}

void CreateMissions(int count)
{
    // One generator serves the whole batch, so the second mission continues the sequence instead
    // of repeating the first. At challenge level 7 the two are made for levels 7 and 8.
    Random generator = GeneratorOfTheDay();
    saved->missions.clear();
    for (int index = 0; index < count; ++index)
        saved->missions.push_back(std::make_shared<DailyMission>(
            CreateMission(Profile::ChallengesLevel() + index, GlobalConfig::DailyMissions(), generator)));
    Save();
}

void ComputeRewards()
{
    const Config::Models::DailyMissions& rates = Settings();
    // Starting the same sequence again makes the choice between gems and coins come out the same
    // on each call, although this runs whenever Missions() is asked.
    Random generator = GeneratorOfTheDay();
    int level = Profile::ChallengesLevel();
    for (const Shared<DailyMission>& mission : saved->missions) {
        // With a base of 10, level 4 at 2 a level and difficulty 3 at 5 a point, this is 10 + 8 +
        // 15 = 33 gems.
        const int gems =
            rates.gemsBase + level * rates.gemsLevelRatio + mission->difficulty * rates.gemsDifficultyRatio;
        const int coins =
            rates.coinsBase + level * rates.coinsLevelRatio + mission->difficulty * rates.coinsDifficultyRatio;
        const bool paysGems = generator.Int(0, 100) < rates.gemsChance;
        mission->rewardGems = paysGems ? gems : 0;
        mission->rewardCoins = paysGems ? 0 : coins;
        // The price follows the gem amount even when the mission pays coins: 33 gems give a price
        // of 30.
        mission->price = ToNearestTen(gems);
        ++level;
    }
}

void ClaimReward(DailyMission& mission)
{
    // Compared by address, so a mission that was replaced while a tile still held it is refused
    // even if its contents match a current one.
    const bool isCurrent =
        std::ranges::any_of(saved->missions, [&](const auto& held) { return held.get() == &mission; });
    if (mission.claimedReward || !isCurrent)
        return;
    Profile::SetChallengesLevel(Profile::ChallengesLevel() + 1);
    // Marked and saved before the grant, so that a repeated claim is turned away by the check
    // above.
    mission.claimedReward = true;
    Save();
    Profile::Grant("challenges", "reward", mission.rewardGems, mission.rewardCoins);
    // The claim is already saved, so the reward must be too: a kill while it is shown would lose it.
    Account::SyncWidthServer(false);
    Popup_Rewards::AddResource(mission.rewardGems, mission.rewardCoins);
    Popup_Rewards::Display();
}

bool IsAccomplished(const DailyMission& mission)
{
    for (int set = 0; set < DailyMission::SetCount; ++set)
        if (!IsMissionDataAccomplished(mission[set]))
            return false;
    return true;
}

bool IsDataEmpty(const DailyMission::Data& data)
{
    for (int index = 0; index < DailyMission::Data::Count; ++index)
        if (data[index].y > 0)
            return false;
    return true;
}

void Load()
{
    saved.Load();
}

void Save()
{
    saved.Save();
}

// The saved day returns to 0 and the list is empty, so the next Missions() call makes the day's
// missions anew if the challenges are open.
void Clear()
{
    *saved = {};
    Save();
}

} // namespace DailyMissionsLogic

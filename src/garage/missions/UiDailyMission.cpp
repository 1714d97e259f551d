/*
 * Fills the card of one challenge. Setup hands each of the five counter sets to UiData::Setup,
 * which gives the counters to the bars by position. DisplayReward picks the state of the reward
 * area, first on Setup and again after a claim.
 */
#include "garage/missions/UiDailyMission.h"

#include "garage/missions/DailyMissionsLogic.h"

HALVIK_REGISTER(UiDailyMission)

UiDailyMission::UiData& UiDailyMission::UiData::Setup(const DailyMission::Data& data)
{
    // The order must match the counter indices of DailyMission::Data, since only the position
    // links a bar to its value.
    const std::array bars{racer, wins,        sequentialWin,       outpaces, outpacesPerfect, outpacesPerfectSequential,
                          nitro, nitroBoosts, nitroBoostsSequental};
    for (int counter = 0; counter < DailyMission::Data::Count; ++counter)
        bars.at(counter)->Setup(data[counter]);
    return *this;
}

UiDailyMission& UiDailyMission::Setup(const Shared<DailyMission>& mission)
{
    forceOneRace->SetActive(mission->forceOneRace);
    forceNoCrash->SetActive(mission->forceNoCrash);
    total.Setup(mission->total);
    stairy.Setup(mission->stairy);
    freeDrive.Setup(mission->freeDrive);
    league.Setup(mission->league);
    friendly.Setup(mission->friendly);
    difficultyLabel->SetFormatedText(mission->difficulty);
    DisplayReward(*mission);

    // The handler keeps its own share of the mission. DisplayReward follows the claim because it
    // reads claimedReward afresh.
    claimReward->onClick.Add(*this, [this, mission] {
        DailyMissionsLogic::ClaimReward(*mission);
        DisplayReward(*mission);
        onClaimed();
    });
    return *this;
}

void UiDailyMission::DisplayReward(const DailyMission& mission)
{
    // Just one of the three objects below is active, whatever the mission's state.
    const bool isDone = DailyMissionsLogic::IsAccomplished(mission);
    claimedReward->SetActive(isDone && mission.claimedReward);
    claimReward->SetActive(isDone && !mission.claimedReward);
    rewardPanel->SetActive(!isDone);
    rewardLabel->SetFormatedText(mission.rewardGems > 0 ? mission.rewardGems : mission.rewardCoins);
    rewardGemIcon->SetActive(mission.rewardGems > 0);
    rewardCoinIcon->SetActive(mission.rewardCoins > 0);
}

/*
 * Declares the challenge card and its groups of bars. The mission supplies five counter sets of
 * the same layout, so one record type serves them all. The owner calls Setup and listens to
 * onClaimed.
 */
#pragma once

#include "engine/canvas/Button.h"
#include "garage/missions/UiDailyMissionBar.h"

/// The card of one challenge: a bar for each of its targets, and its reward or the button that claims it.
class UiDailyMission final : public Component {
public:
    /// The bars of one set of counters.
    struct UiData {
        // Needs all nine references to be set, including those of bars that will hide for want of
        // a target.
        UiData& Setup(const DailyMission::Data& data);

        Ref<UiDailyMissionBar> racer;
        Ref<UiDailyMissionBar> wins;
        Ref<UiDailyMissionBar> sequentialWin;
        Ref<UiDailyMissionBar> outpaces;
        Ref<UiDailyMissionBar> outpacesPerfect;
        Ref<UiDailyMissionBar> outpacesPerfectSequential;
        Ref<UiDailyMissionBar> nitro;
        Ref<UiDailyMissionBar> nitroBoosts;
        Ref<UiDailyMissionBar> nitroBoostsSequental;
        HALVIK_RECORD(UiData, racer, wins, sequentialWin, outpaces, outpacesPerfect, outpacesPerfectSequential, nitro,
                      nitroBoosts, nitroBoostsSequental)
    };

    /// Once.
    UiDailyMission& Setup(const Shared<DailyMission>& mission);

    // Raised after the claim has been made and the card redrawn, so listeners find both up to
    // date.
    Event<> onClaimed;

private:
    // Can be called repeatedly: it derives everything from the mission and keeps no state.
    void DisplayReward(const DailyMission& mission);

    Ref<SceneObject> forceOneRace;
    Ref<SceneObject> forceNoCrash;
    UiData total;
    UiData stairy;
    UiData freeDrive;
    UiData league;
    UiData friendly;
    Ref<Halvik::Localization::LocalText> difficultyLabel;
    // Visible until the challenge is accomplished; then claimReward takes its place, and
    // claimedReward after the claim.
    Ref<SceneObject> rewardPanel;
    Ref<SceneObject> rewardGemIcon;
    Ref<SceneObject> rewardCoinIcon;
    Ref<Halvik::Localization::LocalText> rewardLabel;
    Ref<Button> claimReward;
    Ref<SceneObject> claimedReward;
    HALVIK_FIELDS(UiDailyMission, Component, forceOneRace, forceNoCrash, total, stairy, freeDrive, league, friendly,
                  difficultyLabel, rewardPanel, rewardGemIcon, rewardCoinIcon, rewardLabel, claimReward, claimedReward)
};

/*
 * Fills and credits a free drive's result; a cancelled race brings no prize, count or skill
 * change.
 */
#include "race/modes/RaceLogic_FreeDrive.h"

#include "data/profile/Profile.h"

void RaceLogic_FreeDrive::OnFinished(bool cancelled)
{
    if (cancelled)
        return;
    // Read before CountRace, so totals of 0 and 1 take the beginner's factor.
    if (Profile::TotalRaces() <= 1)
        UpdateSkillOffset(BeginnerSkillFactor, BeginnerSkillFactor);
    else
        UpdateSkillOffsetAsUsual();

    KeepScore();
    AddFreeDriveReward();
    AddEffortReward();
    CountRace();
    SetRewardsToProfile();
}

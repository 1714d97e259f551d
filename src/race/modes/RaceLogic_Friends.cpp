#include "race/modes/RaceLogic_Friends.h"

#include "core/screens/GameManager.h"

void RaceLogic_Friends::OnFinished(bool cancelled)
{
    if (cancelled)
        return;
    KeepScore();
    AddFreeDriveReward();
    SetRewardsToProfile();
    CountRace();
}

void RaceLogic_Friends::OnDisplayResult(Action onExit)
{
    onExit();
}

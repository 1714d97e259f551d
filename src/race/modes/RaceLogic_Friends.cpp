/*
 * Settles a private race with the position prize alone, leaves the skill offset untouched, and
 * shows the online result popup.
 */
#include "race/modes/RaceLogic_Friends.h"

#include "core/screens/GameManager.h"
#include "menus/results/Popup_RaceResult_Online.h"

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
    Base::gameManager()->OpenPopup<Popup_RaceResult_Online>()->Setup(std::move(onExit));
}

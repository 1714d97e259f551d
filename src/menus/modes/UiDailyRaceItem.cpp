/*
 * Fills a daily poster, either in full for today or with the duel alone for tomorrow.
 */
#include "menus/modes/UiDailyRaceItem.h"

#include "race/modes/RaceLogic_Daily.h"

HALVIK_REGISTER(UiDailyRaceItem)

UiDailyRaceItem& UiDailyRaceItem::Setup(const RaceLogic_SequentialRaces::LevelInfo& info)
{
    DisplayDuel(info);
    // Difficulty counts from 0 but is shown from 1.
    difficultyLabel->SetFormatedText(info.difficulty + 1);
    DisplayRewards(info);
    // This mark follows the state of the daily race, not the level passed in.
    done->SetActive(RaceLogic_Daily::WaitForNext());
    DisplayRacer(info.racer);
    return *this;
}

UiDailyRaceItem& UiDailyRaceItem::SetupNext(const RaceLogic_SequentialRaces::LevelInfo& info)
{
    DisplayDuel(info);
    return *this;
}

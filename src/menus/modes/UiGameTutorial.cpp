/*
 * Fills the tutorial poster, which shows the teacher's car and is marked done after the first
 * completed tutorial.
 */
#include "menus/modes/UiGameTutorial.h"

#include "data/profile/Profile.h"

HALVIK_REGISTER(UiGameTutorial)

UiGameTutorial& UiGameTutorial::Setup(const RaceLogic_Tutorial::LevelInfo& info)
{
    DisplayDuel(info);
    DisplayRewards(info);
    done->SetActive(Profile::Tutorials() > 0);
    DisplayRacer(info.teacherRacer);
    return *this;
}

/*
 * Shows the score panel for leagues 0 to 4 and the rank panel from league 5 up, filling in the
 * start scores in either case.
 */
#include "menus/league/Popup_LeagueInfo.h"

#include "core/screens/UiShowHide.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"

HALVIK_REGISTER(Popup_LeagueInfo)

Task Popup_LeagueInfo::Start()
{
    panelScore->SetActive(Profile::League() < ScoreLeagueCount);
    panelTop->SetActive(Profile::League() >= ScoreLeagueCount);
    for (int league = 0; league < ScoreLeagueCount; ++league)
        leagueScore.at(league)->SetFormatedText(GlobalConfig::Leagues::GetInfo(league).startScore);
    UiShowHide::ShowAll(this);
    return {};
}

/*
 * Shows the poster of the tutorial race and starts that race from the button. StartTutorial is
 * static and builds its own race logic, so it can run without the screen.
 */
#include "menus/modes/State_GameTutorial.h"

#include "core/screens/UiShowHide.h"
#include "data/account/Account.h"
#include "data/profile/Profile.h"
#include "menus/modes/RaceSetup.h"
#include "race/PlayerData.h"
#include "race/start/State_GoToRace.h"
#include "services/analytics/GlobalAnalytics.h"

HALVIK_REGISTER(State_GameTutorial)

void State_GameTutorial::StartTutorial()
{
    const auto logic = std::make_shared<RaceLogic_Tutorial>();
    RaceSetup::Prepare(RaceInfo::Mode::Tutorial, logic, RaceSetup::TrackOf(logic->levelInfo));
    // Name, avatar, score and rank are the player's own, but the racer comes from the level. This
    // has to be in place before either branch below starts the race.
    RaceInfo::Player->data = std::make_shared<PlayerData>(Profile::Name(), Account::Avatar(), Profile::Score(),
                                                          Profile::Rank(), logic->levelInfo.playerRacer);
    if (Profile::Tutorials() <= 0)
        State_GoToRace::Show();
    else
        RaceSetup::Launch();
}

Task State_GameTutorial::Start()
{
    info->Setup(RaceLogic_Tutorial{}.levelInfo);
    tutorialRaceButton->onClick.Add(*this, StartTutorial);
    UiShowHide::ShowAll(this);
    GlobalAnalytics::FTUE("tutorial:open");
    return {};
}

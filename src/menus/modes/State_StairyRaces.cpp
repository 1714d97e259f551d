/*
 * Lists the coming rungs of the ladder, rates the next one against the player's racer and starts
 * it. The level stored in the profile drives everything: the first rung shown, the opponents'
 * power, the number of players and the race that StartGame builds.
 */
#include "menus/modes/State_StairyRaces.h"

#include "core/helpers/SceneObjectEx.h"
#include "core/screens/UiShowHide.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "garage/scene/GarageCamera.h"
#include "menus/hints/Popup_Tutorial.h"
#include "menus/modes/RaceSetup.h"
#include "race/modes/RaceLogic_Ladder.h"
#include "services/analytics/GlobalAnalytics.h"

HALVIK_REGISTER(State_StairyRaces)

std::uint8_t State_StairyRaces::GetMaxPlayers()
{
    // One player joins for every 5 levels: levels 0 to 4 give 2, levels 5 to 9 give 3, and from 10
    // on the clamp holds the field at 4.
    constexpr int RungsPerRival = 5;
    constexpr int FirstField = 2;
    constexpr int LargestField = 4;
    return static_cast<std::uint8_t>(
        Clamp(FirstField + Profile::StairyRaceLevel() / RungsPerRival, FirstField, LargestField));
}

Task State_StairyRaces::Start()
{
    DisplayRungs();
    const RaceLogic_Ladder next{Profile::StairyRaceLevel()};
    const int power = next.ComputeOpponentPower(next.levelInfo.level, next.levelInfo.difficulty);
    // The band depends on the racer's current power as well as on the rung, so the same rung can
    // light another child after an upgrade.
    TransformEx::SetActiveChild(difficultyIndicator, RaceSetup::DifficultyBand(power, Profile::Racers::CurrentPower()));
    startButton->onClick = StartGame;

    GarageCamera::SetCameraId(GarageCamera::Home);
    UiShowHide::ShowAll(this);
    GlobalAnalytics::FTUE("ladder:open");
    Popup_Tutorial::Display("stairyraces_open", true);
    if (next.levelInfo.difficulty > 0)
        Popup_Tutorial::Display("stairyraces_difficulty", true);
    return {};
}

void State_StairyRaces::DisplayRungs()
{
    constexpr int RungsShown = 15;
    // The player's next rung comes first and is the only one selected: at level 7 the list runs
    // from 7 to 21.
    for (int rung = 0; rung < RungsShown; ++rung)
        SceneObjectEx::Clone<UiStairyRaceItem>(itemTemplate)
            ->Setup(RaceLogic_Ladder{Profile::StairyRaceLevel() + rung}.levelInfo, rung == 0);
    // Hidden only after the copying, since neither the loop nor the rung's Setup switches a copy
    // on.
    itemTemplate->SetActive(false);
}

void State_StairyRaces::StartGame()
{
    const auto logic = std::make_shared<RaceLogic_Ladder>(Profile::StairyRaceLevel());
    RaceSetup::Prepare(RaceInfo::Mode::Ladder, logic, RaceSetup::TrackOf(logic->levelInfo, GetMaxPlayers()));
    RaceSetup::Launch();
}

/*
 * Lets the player choose map, sky, length and field for a race against bots, and charges gems for
 * a long one. OnCreate settles whether the choices are open; Start fills the map picker, forces
 * values while they are locked, and ties changes to the picture and the price mark. The start
 * button leads through PayAndStart to StartGame, which reads the pickers at that moment.
 */
#include "menus/modes/State_FreeDrive.h"

#include "app/Game.h"
#include "core/screens/UiShowHide.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "garage/scene/GarageCamera.h"
#include "menus/modes/RaceSetup.h"
#include "race/modes/RaceLogic_FreeDrive.h"
#include "race/world/GameMap.h"
#include "services/analytics/GlobalAnalytics.h"

HALVIK_REGISTER(State_FreeDrive)

namespace {

constexpr int LongestFreeDuration = 70;
constexpr int LongDriveGems = 10;

} // namespace

void State_FreeDrive::OnCreate()
{
    isUnlocked = Profile::DailyRaceLevel() > 0;
}

Task State_FreeDrive::Start()
{
    mapId->SetChoices(GameMap::NameKeys());
    lockedObject->SetActive(!isUnlocked);
    if (!isUnlocked)
        ForceChoices();
    // The pickers start after the screen, and then report their values.
    mapId->OnChanged.Add(*this, [this] { mapImage->SetMapId(mapId->CurrentValue()); });
    mapTime->OnChanged.Add(*this, [this] { mapImage->SetSkyId(mapTime->CurrentValue()); });
    playDuration->OnChanged.Add(*this, [this] { gemPrice->SetActive(CostsGems()); });
    startButton->onClick = [this] { PayAndStart(); };

    GarageCamera::SetCameraId(GarageCamera::Home);
    UiShowHide::ShowAll(this);
    GlobalAnalytics::FTUE("freedrive:open");
    return {};
}

void State_FreeDrive::ForceChoices()
{
    constexpr int RacesBeforeSecondRival = 10;
    // The number includes the player: 9 races give 2, so one rival, and 10 races give 3, so two.
    maxBots->SetCurrentValue(Profile::TotalRaces() >= RacesBeforeSecondRival ? 3 : 2);
    playDuration->SetCurrentValue(GlobalConfig::RemoteConfig().freeDrive.duration);
}

void State_FreeDrive::PayAndStart()
{
    // A length of 70 is free and 71 costs LongDriveGems. The test looks only at the length, so it
    // holds for a forced one too.
    if (!CostsGems())
        return StartGame();
    // On this path the race starts only from the callback that receives the receipt.
    Halvik::Game::InitializeEnvironment(GlobalAnalytics::Convert(RaceInfo::Mode::FreeDrive), GlobalAnalytics::start,
                                        LongDriveGems, [this](const Halvik::Game::Receipt&) { StartGame(); });
}

void State_FreeDrive::StartGame()
{
    const auto logic = std::make_shared<RaceLogic_FreeDrive>();
    // While locked, map and sky come from RaceLogic whatever their pickers hold. Length and field
    // are still read from the pickers, where ForceChoices has put them.
    RaceSetup::Prepare(RaceInfo::Mode::FreeDrive, logic,
                       {.mapId = isUnlocked ? mapId->CurrentValue() : RaceLogic::SelectNextMapSequential(),
                        .skyId = isUnlocked ? mapTime->CurrentValue() : RaceLogic::SelectNextSky(),
                        .duration = playDuration->CurrentValue(),
                        .maxPlayers = maxBots->CurrentValue()});
    RaceSetup::Launch();
}

bool State_FreeDrive::CostsGems() const
{
    return playDuration->CurrentValue() > LongestFreeDuration;
}

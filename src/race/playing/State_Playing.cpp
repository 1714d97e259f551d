/*
 * Runs a timed race from the countdown to the result. Start sets the speed range and then
 * refreshes the ranks at intervals, while Update reads the shared clock, derives the field's speed
 * from it and moves everything on. The flag allowUserHandle joins the two: the countdown's handler
 * raises it, and until then input, periodic ranking and the test for the finish all wait.
 * FinishRace lowers it, gives the player's car to a BotPresenter and leads, at once or after the
 * result, to ExitToMainMenu.
 */
#include "race/playing/State_Playing.h"

#include "app/Game.h"
#include "core/helpers/CoreEx.h"
#include "core/input/InputManager.h"
#include "core/screens/UiShowHide.h"
#include "data/config/GlobalConfig.h"
#include "engine/canvas/Button.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "menus/header/UiHeader.h"
#include "menus/home/State_Home.h"
#include "race/camera/RacerCamera.h"
#include "race/hud/UiPlayingBehindDistance.h"
#include "race/hud/UiPlayingBoard.h"
#include "race/modes/RaceLogic.h"
#include "race/network/PlayNetwork.h"
#include "race/playing/Popup_PlayingCountDown.h"
#include "race/playing/UiPlayingGesture.h"
#include "race/racers/BotPresenter.h"
#include "race/racers/PlayerPresenter.h"
#include "race/traffic/TrafficCar.h"
#include "services/ads/AdLogic.h"
#include "services/analytics/GlobalAnalytics.h"

HALVIK_REGISTER(State_Playing)

namespace {

constexpr std::string_view CameraModeKey = "Playing.Camera.Mode";
constexpr int CameraModeCount = 3;
constexpr float RankInterval = 0.2f;

/// The share of its speed that the field has gained by then: quickly at first, and all of it at the finish.
float SpeedTime(float playTime)
{
    // With three quarters of the time gone this is 1 - 0.25^1.5 = 0.875. The clamp holds it at 1
    // once the clock has passed the duration.
    return 1 - std::pow(1 - Clamp01(playTime / static_cast<float>(RaceInfo::specs.playDuration)), 1.5f);
}

} // namespace

int State_Playing::SavedCameraMode()
{
    // The mode is used as a factor in AimCamera, so a stored value outside 0 to 2 is pulled back
    // into range here. With nothing stored it is 1.
    return Clamp(Preferences::GetInt(CameraModeKey, 1), 0, CameraModeCount - 1);
}

void State_Playing::SetSavedCameraMode(int value)
{
    Preferences::SetInt(CameraModeKey, value);
}

void State_Playing::Preload()
{
    Resources::LoadTemplate<State_Playing>("Menus/State_Playing");
    Resources::LoadTemplate<Popup_PlayingCountDown>("Menus/Popup_PlayingCountDown");
}

void State_Playing::OnCreate()
{
    cameraButton->onClick.Add(*this, [this] { OnCameraButton(); });
    // The flag is only ever raised, so coming back does not undo it. A pause during the countdown
    // is kept too, and takes effect once the player has control.
    Application::OnPause().Add(*this, [this](bool isPaused) { isGamePaused |= isPaused && !raceFinished; });
}

Task State_Playing::Start()
{
    constexpr float OpeningDistance = 10;
    RaceInfo::Specifications& specs = RaceInfo::specs;
    rainScreen->SetActive(specs.IsRain());
    snowScreen->SetActive(specs.IsSnow());
    cameraMode = SavedCameraMode();
    UiShowHide::ShowAll(this);
    // Only a starting value: AimCamera eases it towards the distance of the chosen mode.
    RacerCamera::eyeOffset.z = -OpeningDistance;
    gameManager()->OpenPopup<Popup_PlayingCountDown>()->Setup(Guarded(*this, [this] { allowUserHandle = true; }));

    specs.minForwardSpeed = GlobalConfig::Race().startSpeed;
    specs.maxForwardSpeed = PlayerPresenter::FindMaxGameSpeed();
    forwardSpeedDelta = specs.maxForwardSpeed - specs.minForwardSpeed;

    co_await Seconds(RankInterval);
    PlayerPresenter::StartAll();
    RaceInfo::UpdateRanks();
    GlobalAnalytics::LevelStarted(RaceInfo::mode);
    for (;;) {
        // After the finish this also keeps the loop from touching the ranks that FinishRace
        // settled.
        if (allowUserHandle)
            UpdateRanks();
        co_await Seconds(RankInterval);
    }
}

void State_Playing::UpdateRanks()
{
    RaceInfo::UpdateRanks();
    UiPlayingBoard::UpdatePositions();
    RaceInfo::Player->stats.playerRank = RaceInfo::Player->rank;
}

void State_Playing::Update()
{
    PlayerPresenter* player = RaceInfo::Player->presenter;
    if (!player)
        return;
    const float deltaTime = Time::Delta();
    const RaceInfo::Specifications& specs = RaceInfo::specs;
    RaceInfo::Stats::globalPlayTime = PlayNetwork::PlayTime();
    const float speedTime = SpeedTime(RaceInfo::Stats::globalPlayTime);
    // For a range of 20 to 60, a share of 0.875 gives 20 + 0.875 * 40 = 55.
    RaceInfo::Stats::globalSpeed =
        std::min(specs.minForwardSpeed + speedTime * forwardSpeedDelta, specs.maxForwardSpeed);

    PlayerPresenter::UpdateAll(speedTime, deltaTime);
    TrafficCar::UpdateAll(deltaTime);
    AimCamera(*player, deltaTime);
    RacerCamera::UpdateAll(deltaTime);

    if (!allowUserHandle)
        return;
    player->SetSteeringValue(UiPlayingGesture::Steering());
    player->Horn(Halvik::InputManager::Horn.isPointerDown);
    if (isGamePaused || RaceInfo::Stats::GameFinished())
        FinishRace();
}

void State_Playing::LateUpdate()
{
    PlayerPresenter::LateUpdateAll();
}

/// The further back the player lies, the higher the camera rises, to see over the rivals.
void State_Playing::AimCamera(const PlayerPresenter& player, float deltaTime) const
{
    constexpr float RiseOfMode = 0.2f;
    constexpr float DistanceOfMode = 0.6f;
    constexpr float NitroFovScale = 1.45f;
    const Config::Models::Race& race = GlobalConfig::Race();
    const auto mode = static_cast<float>(cameraMode);
    Vec3& offset = RacerCamera::eyeOffset;
    // Mode 2 adds 0.4 to the height and aims for a z of -1.2. At 60 frames a second the height
    // closes a twelfth of its gap in a frame and the distance half of it.
    offset.y = Lerp(offset.y, ClampedAt(race.cameraOffsets, player.Info().rank) + mode * RiseOfMode, 5 * deltaTime);
    offset.z = Lerp(offset.z, -mode * DistanceOfMode, 30 * deltaTime);

    RacerCamera::isUsingNitors = player.IsNitrosUsing();
    RacerCamera::boostingNitors = player.IsNitrosBoost();
    // A crash goes before nitro when both hold.
    RacerCamera::fovScale = player.IsCrashed() ? race.crashes.fovFactor : player.IsNitrosUsing() ? NitroFovScale : 1;
}

void State_Playing::FinishRace()
{
    allowUserHandle = false;
    // Raised before the work below, so that whatever it calls already finds the race finished. A
    // second call ends here.
    if (std::exchange(raceFinished, true))
        return;
    // The loop in Start may have ranked the field up to 0.2 seconds ago, and the result needs the
    // order as it is now.
    UpdateRanks();
    UiPlayingBehindDistance::MeasureGaps();

    PlayerPresenter& player = *RaceInfo::Player->presenter;
    // Update no longer passes the button on, so a horn held down at the finish has to be released
    // here.
    player.Horn(false);
    player.Owner().AddComponent<BotPresenter>();
    UiShowHide::HideAll(this);
    RacerCameraConfig::Instance().currentMode = RacerCamera::Mode::Cinematic;

    GlobalAnalytics::LevelEnded(RaceInfo::mode, RaceInfo::Player->stats.playerRank);
    RaceInfo::logic->OnFinished(isGamePaused);
    // A race given up by leaving the application is no race to count: were it raised, the daily missions would
    // credit the rank held at that moment as a finish, and a lead as a win.
    if (isGamePaused) {
        ExitToMainMenu(false, {});
    } else {
        Halvik::Game::Events::CallRaceFinished();
        RaceInfo::logic->OnDisplayResult(Guarded(*this, [this] { ExitToMainMenu(true, {}); }));
    }
    AdLogic::ShowInterstitial();
}

void State_Playing::ExitToMainMenu(bool displayReward, Action onLoadGarage)
{
    // Update reads the network's clock, so the screen is disabled before the connection is closed.
    SetEnabled(false);
    PlayNetwork::Disconnect();
    Halvik::Game::LoadMap(Halvik::Game::HomeMap, 0, [displayReward, onLoadGarage = std::move(onLoadGarage)] {
        // Runs as the map's load handler. With a reward to show, the header's appearance is handed
        // to the race logic; otherwise the header is shown directly. The caller's own handler
        // comes last and may be empty, as it is in both calls from FinishRace.
        gameManager()->ClosePopup(true);
        gameManager()->OpenState<State_Home>(true);
        if (displayReward)
            RaceInfo::logic->OnDisplayReward(UiHeader::ShowMe);
        else
            UiHeader::ShowMe();
        CoreEx::SafeInvoke(onLoadGarage);
    });
}

void State_Playing::OnCameraButton()
{
    // A press also brings the camera back from any other mode to following the car. After mode 2
    // comes (2 + 1) % 3 = 0.
    RacerCameraConfig::Instance().currentMode = RacerCamera::Mode::StickingFollower;
    cameraMode = (cameraMode + 1) % CameraModeCount;
    SetSavedCameraMode(cameraMode);
}

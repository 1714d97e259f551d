/*
 * Steers a race by pressing keys and walks the menus before and after it. Step has Drive set the
 * keys before the game runs each frame, so a choice rests on the traffic as the last frame left
 * it. Drive takes the Racer's steering from racingLine; the other pilots compare the line where
 * the car would come to rest with the one from ChooseLine, which rates lines by GapAt.
 */
#include "driver/RaceDriver.h"

#include "garage/fuel/FuelSystem.h"
#include "menus/home/State_Home.h"
#include "menus/modes/State_FreeDrive.h"
#include "menus/results/Popup_RaceResult_Offline.h"
#include "race/car/RacerPresenter.h"
#include "race/modes/RaceLogic_FreeDrive.h"
#include "race/modes/RaceLogic_Tutorial.h"
#include "race/playing/State_Playing.h"
#include "race/playing/UiPlayingNitros.h"
#include "race/start/State_GoToRace.h"
#include "race/traffic/TrafficCar.h"
#include "race/world/road/RoadPresenter.h"

namespace {

/// Seconds that the pilot looks ahead.
constexpr float Foresight = 1.1f;
/// A beginner notices the traffic only this late, and misses some of it.
constexpr float BeginnerForesight = 0.3f;
/// The free space that each leaves beside the traffic it passes. A good driver comes close enough for a full near
/// miss; a wrecker aims into the cars.
constexpr float RacerGap = 0.75f;
constexpr float ShaverGap = 0.5f;
constexpr float BeginnerGap = 1.0f;
constexpr float WreckerGap = -1.8f;

State_Playing* RaceScreen()
{
    return dynamic_cast<State_Playing*>(Halvik::GameManager::CurrentState().Get());
}

// Counts a car until its centre is 3 metres more than its half length behind, so that the pilot
// does not swerve into one still alongside. At speed 40, a foresight of 1.1 reaches 44 metres
// ahead and the beginner's 0.3 reaches 12.
bool IsComing(const TrafficCar& traffic, float foresight)
{
    const float ahead = traffic.ForwardPosition() - RaceInfo::Player->position;
    return traffic.CanMove() && ahead > -traffic.HalfSize().z - 3 && ahead < RaceInfo::Player->speed.z * foresight;
}

/// The least gap to the sides of the coming traffic that the car would have on that line.
float GapAt(float line, float foresight)
{
    float gap = RoadPresenter::Width();
    for (const TrafficCar* traffic : TrafficCar::All())
        if (IsComing(*traffic, foresight))
            gap = std::min(gap, std::abs(traffic->Line() - line) - traffic->HalfSize().x -
                                    RaceDriver::Car().Racer()->Size().x / 2);
    return gap;
}

/// The line nearby that comes closest to the wanted gap. Falling short of the gap is far worse than missing it.
float ChooseLine(float wantedGap, float foresight)
{
    constexpr int Lines = 64;
    const auto costOf = [&](float line) {
        const float error = GapAt(line, foresight) - wantedGap;
        // For a wanted gap of 0.5, a gap of 0.4 costs 10 and one of 1.5 costs 2, before the
        // distance to the line is added.
        return (error < 0 ? -100 * error : 2 * error) + std::abs(line - RaceDriver::Car().Line());
    };
    float best = RaceDriver::Car().Line();
    for (int index = 0; index <= Lines; ++index) {
        const float line = (RoadPresenter::Width() - 1.2f) * (2.0f * static_cast<float>(index) / Lines - 1);
        if (costOf(line) < costOf(best))
            best = line;
    }
    return best;
}

void ResetForTutorial()
{
    const auto rules = std::make_shared<RaceLogic_Tutorial>();
    RaceInfo::Reset(RaceInfo::Mode::Tutorial, rules);
    RaceInfo::Player->data = std::make_shared<PlayerData>("Pupil", 0, 0, 0, rules->levelInfo.playerRacer);
}

} // namespace

// Returns while the countdown still runs. The specs are filled in between Reset and Show, so that
// the race opens with them.
void RaceDriver::StartRace(const Race& race)
{
    if (race.mode == RaceInfo::Mode::Tutorial)
        ResetForTutorial();
    else
        RaceInfo::Reset(race.mode, std::make_shared<RaceLogic_FreeDrive>());
    RaceInfo::specs.mapId = race.mapId;
    RaceInfo::specs.skyId = race.skyId;
    RaceInfo::specs.playDuration = race.seconds;
    RaceInfo::specs.maxPlayers = race.racers;
    RaceInfo::specs.steering = race.steering;
    State_GoToRace::Show();
    WaitUntil([] { return RaceScreen() && RaceScreen()->IsEnabled(); }, "the race screen");
}

void RaceDriver::WaitForGreenLight()
{
    WaitUntil([] { return RaceScreen() && RaceScreen()->AllowsUserHandle(); }, "the end of the countdown");
}

void RaceDriver::WaitForFinish()
{
    // A race screen that is gone also ends the wait. The limit counts from this call: 56 seconds
    // for a race of 55.
    WaitUntil([] { return !RaceScreen() || RaceScreen()->IsRaceFinished(); }, "the finish",
              static_cast<float>(RaceInfo::specs.playDuration) + 1);
}

void RaceDriver::LeaveRace()
{
    // Shared with the callback, which may still run after a failed wait has left this method.
    const auto isHome = std::make_shared<bool>(false);
    const Ref<State_Playing> race = RaceScreen();
    race->ExitToMainMenu(false, [isHome] { *isHome = true; });
    WaitUntil([&] { return *isHome; }, "the home screen");
    Settle();
}

void RaceDriver::PlayFreeDrive()
{
    EnterFreeDrive();
    WaitForFinish();
    CollectResults();
}

void RaceDriver::EnterFreeDrive()
{
    FuelSystem::Compute(FuelSystem::FullTank);
    Tap("State_Home/FreeDrive");
    WaitFor<State_FreeDrive>();
    Tap("State_FreeDrive/Start");
    WaitFor<State_Playing>(90);
    WaitForGreenLight();
}

void RaceDriver::CollectResults()
{
    WaitFor<Popup_RaceResult_Offline>(30);
    Tap("Buttons/Next");
    CollectRewards();
    constexpr int MostKeys = 30;
    for (int key = 0; key < MostKeys; ++key) {
        if (!Halvik::GameManager::CurrentPopup() && Showing<State_Home>()) {
            Settle();
            return;
        }
        Press(Key::Escape);
        Wait(1);
    }
    const auto popup = Halvik::GameManager::CurrentPopup();
    throw std::runtime_error{fmt::format("{} stays after the rewards", popup ? popup->Name() : "the race")};
}

void RaceDriver::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        if (pilot != Pilot::None)
            Drive();
        // One frame at a time, so that the pilot decides anew for each; the qualified call keeps
        // this override from calling itself.
        GameDriver::Step();
    }
}

void RaceDriver::Drive()
{
    constexpr float Tolerance = 0.15f;
    if (!RaceScreen() || !RaceScreen()->AllowsUserHandle() || !RaceInfo::Player->presenter) {
        // Lets go of what the pilot held, or a key would stay down once the race stops taking
        // input.
        for (const Key key : {Key::Left, Key::Right, Key::Space})
            Keep(key, false);
        return;
    }
    const bool isBeginner = pilot == Pilot::Beginner;
    float steer = 0;
    if (pilot == Pilot::Racer) {
        steer = racingLine.Steer(RacerGap);
    } else {
        // The frame about to run still moves the car at its present sideways speed: at 3 metres a
        // second and 60 frames, by 0.05 metres.
        const float rest = Car().RestingLine() + Car().Info().speed.x * frameSeconds;
        const float gap = isBeginner ? BeginnerGap : pilot == Pilot::Shaver ? ShaverGap : WreckerGap;
        const float way = ChooseLine(gap, isBeginner ? BeginnerForesight : Foresight) - rest;
        // Within 0.15 of the line neither key is held, which stops the car from twitching about
        // it. A way of -0.4 presses left.
        steer = way < -Tolerance ? -1.0f : way > Tolerance ? 1.0f : 0.0f;
    }
    Keep(Key::Left, steer < 0);
    Keep(Key::Right, steer > 0);
    const bool boosts = !isBeginner && UiPlayingNitros::IsBoostInRange();
    // Held for one frame and let go in the next, so that a lasting condition gives fresh presses:
    // down, up, down over three frames.
    Keep(Key::Space, !Input::IsHeld(Key::Space) && (Car().IsNitrosFull() || boosts));
}

void RaceDriver::Keep(Key key, bool isDown)
{
    if (Input::IsHeld(key) != isDown)
        Hold(key, isDown);
}

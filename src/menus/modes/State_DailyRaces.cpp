/*
 * Shows today's and tomorrow's races, then refreshes the countdown once a second from the loop in
 * Start. The seconds left on the daily timer decide both what is shown and whether a race may
 * start. A press on the button passes through ConfirmServerTime before StartGame prepares and
 * launches the race.
 */
#include "menus/modes/State_DailyRaces.h"

#include "core/helpers/Utilities.h"
#include "core/screens/UiShowHide.h"
#include "data/profile/Profile.h"
#include "garage/scene/GarageCamera.h"
#include "garage/timers/ConfirmServerTime.h"
#include "garage/timers/TimerManager.h"
#include "menus/hints/Popup_Tutorial.h"
#include "menus/modes/RaceSetup.h"
#include "race/modes/RaceLogic_Daily.h"

HALVIK_REGISTER(State_DailyRaces)

namespace {

// Zero or less means that today's race may start; the label, the button and the last check before
// launch all go by this.
int SecondsToWait()
{
    return TimerManager::GetRemainSeconds(TimerManager::Type::DailyRaces, 0);
}

} // namespace

Task State_DailyRaces::Start()
{
    GarageCamera::SetCameraId(GarageCamera::Home);
    RaceLogic_Daily::CheckTimer();
    item->Setup(RaceLogic_Daily{}.levelInfo);
    itemNext->SetupNext(RaceLogic_Daily::CreateLevelInfo(Profile::DailyRaceLevel(), RaceLogic_Daily::CurrentDay() + 1));
    UiShowHide::ShowAll(this);
    Popup_Tutorial::Display("dailyraces_open", true);
    startButton->onClick = [this] { CheckClockAndStart(); };
    for (;;) {
        DisplayCountdown();
        co_await RealSeconds(1);
    }
}

void State_DailyRaces::DisplayCountdown()
{
    const int remaining = SecondsToWait();
    timerLabel->SetActive(remaining > 0);
    // With 1 second left the label shows and the button is off; at 0 the two swap.
    startButton->SetInteractable(remaining <= 0);
    if (remaining > 0)
        timerLabel->SetFormatedText(Halvik::Utilities::TimeToString(static_cast<float>(remaining)));
}

void State_DailyRaces::CheckClockAndStart()
{
    ConfirmServerTime(*this, [] {
        RaceLogic_Daily::CheckTimer();
        // The wait is read afresh here, because the button's state comes from a reading that may
        // be a second old.
        if (SecondsToWait() <= 0)
            StartGame();
    });
}

void State_DailyRaces::StartGame()
{
    const auto logic = std::make_shared<RaceLogic_Daily>();
    RaceSetup::Prepare(RaceInfo::Mode::Daily, logic, RaceSetup::TrackOf(logic->levelInfo));
    RaceSetup::Launch();
}

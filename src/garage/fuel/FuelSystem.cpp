/*
 * Keeps the fuel within the tank and refills it as time passes. Changes go through Compute, which
 * writes the profile and raises onChanged, so that enabled widgets redraw. The timer leads to
 * UpdateTimer, which credits the units that are due and starts the wait for the next one. A press
 * starts the race, or offers fuel when it can't.
 */
#include "garage/fuel/FuelSystem.h"

#include "core/helpers/ButtonEx.h"
#include "core/screens/GameManager.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "garage/fuel/Popup_FuelTimerSkip.h"
#include "menus/hints/Popup_Tutorial.h"
#include "ui/console/ConsoleCommands.h"

namespace {

constexpr Color EmptyColor{1, 0, 0, 1};

/// A beginner's first empty tank is filled for nothing, with a word of explanation. False when that is not due.
bool OfferFreeTank()
{
    constexpr int LastBeginnerRace = 29;
    // The tutorial is asked last, so it is displayed only to a beginner with an empty tank.
    return Profile::TotalRaces() <= LastBeginnerRace && FuelSystem::Compute(0) <= 0 &&
           Popup_Tutorial::Display("fuel_empty", true, [](bool) { FuelSystem::Compute(FuelSystem::FullTank); });
}

void OfferRefill()
{
    Base::gameManager()->OpenPopup<Popup_FuelTimerSkip>()->Setup(FuelSystem::Compute);
}

} // namespace

HALVIK_REGISTER(FuelSystem)
HALVIK_CONSOLE_COMMAND(FuelSystem::FuelWaste, "fuel", "waste", " Decrease fuel count")

int FuelSystem::Compute(int step)
{
    if (step != 0) {
        // Added in 64 bits and then clamped: 3 units plus FullTank in a tank of 10 gives 10, and a
        // step of -1 on an empty tank stays at 0.
        Profile::SetFuel(static_cast<int>(Clamp(std::int64_t{Profile::Fuel()} + step, 0, Profile::FuelCapacity())));
        onChanged();
    }
    return Profile::Fuel();
}

int FuelSystem::RefillInterval()
{
    // At least 1, because UpdateTimer divides by it.
    return std::max(1, GlobalConfig::RemoteConfig().fuel.time);
}

void FuelSystem::UpdateTimer(int remainTime)
{
    UpdateFuelCountText();
    if (remainTime > 0)
        return;
    const int interval = RefillInterval();
    // Credits the unit just due and those missed meanwhile. With an interval of 600 and a
    // remaining time of -1300, that is 1 + 2 = 3 units.
    Compute(1 + std::min(-remainTime / interval, FullTank));
    // The remainder keeps the sign of remainTime, so time already waited is taken off: 600 +
    // (-1300 % 600) = 500 seconds to the next unit.
    StartTimer(interval + remainTime % interval);
}

void FuelSystem::SetInteractable(bool value)
{
    ButtonEx::SetInteractable(button, value);
}

void FuelSystem::UpdateFuelCountText()
{
    if (!fuelCountText)
        return;
    // A step of 0 raises no event. Any other step would call this method again through onChanged.
    const int fuel = Compute(0);
    fuelCountText->SetFormatedText(fuel, Profile::FuelCapacity());
    fuelCountText->SetColor(fuel > 0 ? Color::White : EmptyColor);
}

void FuelSystem::OnCreate()
{
    button->onClick.Add(*this, [this] { OnPressed(); });
}

void FuelSystem::OnEnable()
{
    onChanged.Add(*this, [this] { UpdateFuelCountText(); });
    TimerPresenter::OnEnable();
}

void FuelSystem::OnPressed() const
{
    // With a full tank and no onClick, a press does nothing.
    if (Compute(0) > 0 && onClick)
        onClick();
    else if (!OfferFreeTank() && Compute(0) < Profile::FuelCapacity())
        OfferRefill();
}

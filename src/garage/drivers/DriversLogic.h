#pragma once

#include "data/config/models/Packages.h"
#include "data/profile/Result.h"
#include "data/racers/RacerProfile.h"

/// Hired drivers, who race the player's best car of their class and earn coins while the player is away.
namespace DriversLogic {

using Driver = Config::Models::DriverPackage;

// In seconds.
inline constexpr int HireDuration = 604800;
/// A driver who has raced for longer has something to collect.
inline constexpr int RaceDuration = 3600;
/// The most hours that one reward pays for.
inline constexpr int MostHours = 84;

struct Reward {
    int races = 0;
    int wins = 0;
    int loses = 0;
    int coins = 0;
};

/// Since the driver was hired.
int GetHiredSeconds(const Driver& driver);
/// Also forgets a hire that has run out.
bool IsHired(const Driver& driver);
inline const Result& IsHired(const Driver& driver, int resultIndex)
{
    return Result::SetBool(resultIndex, IsHired(driver));
}

/// Since the earnings were last collected. A timer whose start lies ahead of the clock, as one started on a device
/// clock that ran fast, has raced nothing yet.
int GetRacingSeconds(const Driver& driver);
/// Whether there is a reward to collect: of this driver, and of any.
bool HasNotified(const Driver& driver);
bool IsNotified();
/// Counts from now on, or no more when the driver is not hired.
void ResetRaceTime(const Driver& driver);

/// What the driver has earned with a car of that power: nothing at the bottom of the class, or with the power 0 that
/// stands for no car, and all at the top.
Reward ComputeReward(const Driver& driver, int racerPower);
/// The player's last unlocked car of that class, or null.
Shared<RacerProfile> FindBestRacerInGroup(int group);
/// Both are 0 for a class without cars.
void FindGroupPowerRange(int group, int& minPower, int& maxPower);

/// Load-phase hook, after the first scene: starts the timer of any hired driver who has none.
void RuntimeInitialize();

} // namespace DriversLogic

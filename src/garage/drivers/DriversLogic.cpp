/*
 * Works out whether a driver is hired, how long they have raced and what that has earned. The
 * profile holds the moment of hire and a timer for each driver holds the start of the unpaid time,
 * and both are read against the clock on demand. The player's car sets the share of races won,
 * from its place in the power range of its class. Collecting ends with ResetRaceTime, which starts
 * the unpaid time afresh.
 */
#include "garage/drivers/DriversLogic.h"

#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "garage/timers/TimerManager.h"

#include <algorithm>

namespace DriversLogic {
namespace {

constexpr int WorkingHoursPerDay = 12;
constexpr int RacesPerHour = 20;

// Each driver has a timer type of their own, counted up from Type::Drivers: index 2 gets Drivers +
// 2. Two drivers with the same index would share one timer.
TimerManager::Type TimerOf(const Driver& driver)
{
    return static_cast<TimerManager::Type>(static_cast<int>(TimerManager::Type::Drivers) + driver.index);
}

// Keeps the order of All(), on which FindBestRacerInGroup and FindGroupPowerRange rely.
std::vector<Ref<RacerConfig>> RacersOfGroup(int group)
{
    std::vector<Ref<RacerConfig>> racers = RacerFactory::Racer::All();
    std::erase_if(racers, [group](const Ref<RacerConfig>& racer) { return racer->GroupId() != group; });
    return racers;
}

float WinRatio(int group, int racerPower)
{
    // Comes before the range check, or a player without a car would win everything in a class with
    // no spread of power.
    if (racerPower <= 0)
        return 0;
    int minPower = 0;
    int maxPower = 0;
    FindGroupPowerRange(group, minPower, maxPower);
    if (maxPower <= minPower)
        return 1;
    // In a class from 200 to 600, a car of power 500 wins (500 - 200) / 400 = 0.75 of its races.
    // The clamp holds a power outside the range to 0 or 1.
    return Clamp01(static_cast<float>(racerPower - minPower) / static_cast<float>(maxPower - minPower));
}

/// A hire that has run out keeps its badge only while there are coins to collect.
bool HasEarnings(const Driver& driver)
{
    const Shared<RacerProfile> racer = FindBestRacerInGroup(driver.Group());
    return racer &&
           ComputeReward(driver, RacerFactory::Racer::GetConfig(racer->Id())->ComputePower(racer->Level())).coins > 0;
}

} // namespace

// A stored 0 stands for no hire, and the result is then the whole server clock.
int GetHiredSeconds(const Driver& driver)
{
    return TruncateToInt(static_cast<double>(TimerManager::ServerSeconds() - Profile::GetDriver(driver.index)));
}

bool IsHired(const Driver& driver)
{
    const bool isHired = GetHiredSeconds(driver) < HireDuration;
    // Writes only when there is something to forget, so repeated calls leave the profile alone.
    if (!isHired && Profile::GetDriver(driver.index) != 0)
        Profile::SetDriver(driver.index, 0);
    return isHired;
}

int GetRacingSeconds(const Driver& driver)
{
    // The timer is set with nothing left to run, so its remaining time goes below zero as the
    // driver races: -5400 means 5400 seconds raced.
    return TimerManager::Exist(TimerOf(driver)) ? std::max(0, -TimerManager::GetRemainSeconds(TimerOf(driver))) : 0;
}

bool HasNotified(const Driver& driver)
{
    return GetRacingSeconds(driver) > RaceDuration && (IsHired(driver) || HasEarnings(driver));
}

bool IsNotified()
{
    return std::ranges::any_of(GlobalConfig::RemoteConfig().drivers,
                               [](const auto& driver) { return HasNotified(*driver); });
}

void ResetRaceTime(const Driver& driver)
{
    if (IsHired(driver))
        return TimerManager::Set(TimerOf(driver), 0);
    // Saved at once, or a crash would let the last earnings be collected again.
    TimerManager::Remove(TimerOf(driver));
    TimerManager::Save();
}

Reward ComputeReward(const Driver& driver, int racerPower)
{
    const TimerManager::TimeDetails raced{GetRacingSeconds(driver)};
    // A day pays for 12 hours at most. After 2 days and 15 hours that is 12 + 24 = 36 hours, so
    // 720 races; at a ratio of 0.75 they give 540 wins and 180 losses, and 2700 coins at 100 an
    // hour.
    const int hours = std::min(std::min(raced.hours, WorkingHoursPerDay) + WorkingHoursPerDay * raced.days, MostHours);
    const int races = RacesPerHour * hours;
    const float ratio = WinRatio(driver.Group(), racerPower);
    const int wins = RoundToInt(ratio * static_cast<float>(races));
    // Multiplied in 64 bits, as a large wage times the hours could overflow an int.
    const int coins = RoundToInt(ratio * static_cast<float>(std::int64_t{driver.perHours} * hours));
    return {.races = races, .wins = wins, .loses = races - wins, .coins = coins};
}

Shared<RacerProfile> FindBestRacerInGroup(int group)
{
    Shared<RacerProfile> best;
    // Runs to the end on purpose: each unlocked car replaces the one before it, so the last in the
    // list wins.
    for (const Ref<RacerConfig>& racer : RacersOfGroup(group))
        if (Profile::Racers::IsUnlocked(racer->Id()))
            best = Profile::Racers::GetById(racer->Id());
    return best;
}

void FindGroupPowerRange(int group, int& minPower, int& maxPower)
{
    const std::vector<Ref<RacerConfig>> racers = RacersOfGroup(group);
    // Takes the ends of the list for the ends of the range, so the cars must be listed from
    // weakest to strongest.
    minPower = racers.empty() ? 0 : racers.front()->MinPower();
    maxPower = racers.empty() ? 0 : racers.back()->MaxPower();
}

void RuntimeInitialize()
{
    // A timer that exists is left as it is, since starting it again would throw away the hours
    // already raced.
    for (const Shared<Driver>& driver : GlobalConfig::RemoteConfig().drivers)
        if (IsHired(*driver) && !TimerManager::Exist(TimerOf(*driver)))
            ResetRaceTime(*driver);
}

} // namespace DriversLogic

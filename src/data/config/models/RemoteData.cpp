/*
 * Makes a freshly read remote configuration fit for use. Numbers that serve as divisors are mended
 * first, then each package list is filtered by the IsSound overload that matches its element type.
 * Both steps change the record in place, and dropped packages leave a warning with their count.
 */
#include "data/config/models/RemoteData.h"

#include "data/racers/RacerGlobalConfigs.h"

namespace Config::Models {
namespace {

/// The price before the discount is found by dividing by what the discount leaves.
bool LeavesAPrice(int discount)
{
    // A discount of 100 would leave 0 to divide by.
    return discount < 100;
}

// Serves coin, gem and fuel packages; the non-template overloads below win for their own types.
bool IsSound(const auto& package)
{
    return LeavesAPrice(package.discount);
}

bool IsSound(const CombinedPackage& package)
{
    return LeavesAPrice(package.coinDiscount);
}

// With four slots, index 3 passes and 4 is dropped.
bool IsSound(const DriverPackage& package)
{
    return LeavesAPrice(package.discount) && package.index >= 0 && package.index < DriverPackage::Slots;
}

bool IsSound(const SpecialPackage& package)
{
    const Vec3i ids = package.racerIds;
    return LeavesAPrice(package.discount) && RacerGlobalConfigs::GetConfig(ids.x) &&
           RacerGlobalConfigs::GetConfig(ids.y) && RacerGlobalConfigs::GetConfig(ids.z);
}

void DropUnsound(auto& packages, std::string_view listName)
{
    if (const auto count = std::erase_if(packages, [](const auto& package) { return !IsSound(*package); }))
        Log::Warning("[GlobalConfig] Skipped {} of {}", count, listName);
}

// Owner is deduced apart from Record because &DailyRaces::count is a pointer to a member of
// SequentialRaces, where count is declared.
template <class Record, class Owner>
void MendDivisor(Record& record, int Owner::* divisor)
{
    if (record.*divisor < 1)
        record.*divisor = Record{}.*divisor;
}

} // namespace

void RemoteData::AfterRead()
{
    MendDivisor(avatar, &Avatar::last);
    MendDivisor(fuel, &Fuel::count);
    MendDivisor(fuel, &Fuel::time);
    MendDivisor(blackMarket, &BlackMarketPackage::count);
    MendDivisor(freeDrive, &FreeDrive::duration);
    MendDivisor(dailyRaces, &DailyRaces::count);
    MendDivisor(stairyRaces, &StairyRaces::count);
    MendDivisor(storyRaces, &StoryRaces::count);
    if (abTest.skillRange.valueX < 1)
        abTest.skillRange.valueX = ABTest{}.skillRange.valueX;

    DropUnsound(specialPackages, "specialPackages");
    DropUnsound(combinedPackages, "combinedPackages");
    DropUnsound(coinPackages, "coinPackages");
    DropUnsound(gemPackages, "gemPackages");
    DropUnsound(fuelPackages, "fuelPackages");
    DropUnsound(drivers, "drivers");
}

} // namespace Config::Models

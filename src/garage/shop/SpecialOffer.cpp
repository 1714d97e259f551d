/*
 * Decides which special package, if any, is on offer, and keeps that in a saved record. Refresh
 * drives it: it loads the record, closes an offer that has run out or has nothing left to win, and
 * looks for a new one when enough races or enough time have passed. Each change to the record ends
 * in SaveData, as the next Refresh loads it again. The running offer's end is kept by
 * TimerManager, not in the record.
 */
#include "garage/shop/SpecialOffer.h"

#include "core/storage/SavedObject.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "garage/shop/ShopLogic.h"
#include "garage/timers/TimerManager.h"

#include <algorithm>

namespace ShopLogic::SpecialOffer {
namespace {

using Config::Models::SpecialPackage;

constexpr std::string_view LogName = "[ShopLogic] [Special Offer]";
constexpr auto Lifetime = TimerManager::Type::RacerSpecialOfferTimer;
constexpr int NoOffer = -1;

struct LocalData {
    std::string ToString() const
    {
        return fmt::format("nextTotalRaces:{} currentOfferIndex:{} previousOfferIndex:{}", nextTotalRaces,
                           currentOfferIndex, previousOfferIndex);
    }

    /// The race count from which a new offer may come.
    int nextTotalRaces = 0;
    // An index into the configured special packages, so reordering that list changes which package
    // a running offer means.
    int currentOfferIndex = NoOffer;
    int previousOfferIndex = NoOffer;
    /// When the last offer began or ended, in server seconds.
    std::int64_t lastOffertime = 0;
    HALVIK_RECORD(LocalData, nextTotalRaces, currentOfferIndex, previousOfferIndex, lastOffertime)
};

Halvik::SavedObject<LocalData> data{"ShopLogic.SpecialOffer.Data"};

const Config::Models::SpecialOffers& Settings()
{
    return GlobalConfig::RemoteConfig().specialOffers;
}

const std::vector<Shared<SpecialPackage>>& Packages()
{
    return GlobalConfig::RemoteConfig().specialPackages;
}

void LoadData()
{
    Log::Info("{} Loaded data: {} | Profile.TotalRaces:{}", LogName, data.Load().ToString(), Profile::TotalRaces());
}

void SaveData()
{
    Log::Info("{} Saving data: {}", LogName, data->ToString());
    data.Save();
}

bool IsInCatalogue(int racerId)
{
    return RacerFactory::Racer::GetConfig(racerId) != nullptr;
}

bool HasKnownRacers(const SpecialPackage& package)
{
    return std::ranges::all_of(Racers(package), IsInCatalogue);
}

// The third car's id may not be lower than the selected car's: with cars 3, 5 and 7, a player in
// car 6 qualifies and one in car 8 does not. At least one car must also be left to win.
bool IsValidOffer(const SpecialPackage& package)
{
    return HasKnownRacers(package) && package.racerIds.z >= Profile::Racers::CurrentId() &&
           !LockedRacers(package).empty();
}

int FindPerfectOfferIndex(int startIndex)
{
    for (int index = startIndex; index < std::ssize(Packages()); ++index)
        if (IsValidOffer(*Packages()[index]))
            return index;
    return NoOffer;
}

/// A player whose car still has upgrades to buy is left alone for longer. The selected car is only looked up:
/// GetCurrentProfile would hand a new player a car ahead of the tutorial's gift.
int ComputeRemainedRaces()
{
    const int id = Profile::Racers::CurrentId();
    const Shared<RacerProfile> racer = Profile::Racers::GetById(id);
    const Ref<RacerConfig> config = RacerFactory::Racer::GetConfig(id);
    // The result is a total race count to reach, not a number of races left. With MaxUpgradeFactor
    // 50 and MaxUpgradeLevel 20 the factor is 10; speed 3 and nitro 4 leave 3 to add, so a
    // nextTotalRaces of 40 becomes 43. A car without a profile or a config adds nothing.
    const int upgradeFactor = config ? Settings().MaxUpgradeFactor * config->MaxUpgradeLevel() / 100 : 0;
    const int added = racer ? std::max(0, upgradeFactor - racer->Level().Speed() - racer->Level().Nitro()) : 0;
    const int races = data->nextTotalRaces + added;
    Log::Info("{} ComputeRemainedRaces:{} = nextTotalRaces:{} + addedValue:{} | upgradeFactor:{}", LogName, races,
              data->nextTotalRaces, added, upgradeFactor);
    return races;
}

bool CheckTotolRaces()
{
    const int races = ComputeRemainedRaces();
    const bool isDue = Profile::TotalRaces() >= races;
    Log::Info("{} CheckTotolRaces:{} = TotalRaces:{} >= remainedRaces:{}", LogName, isDue, Profile::TotalRaces(),
              races);
    return isDue;
}

bool CheckTimeout()
{
    const std::int64_t now = TimerManager::ServerSeconds();
    const std::int64_t waited = now - data->lastOffertime;
    const bool isDue = waited >= Settings().Timeout();
    Log::Info("{} CheckTimeout:{} | serverTime:{} - lastOffertime:{} = deltaTime:{} >= timeout:{}", LogName, isDue, now,
              data->lastOffertime, waited, Settings().Timeout());
    return isDue;
}

/// The same package never comes twice in a row, even when that leaves none.
void CreateNewOffer()
{
    // Suppose packages 2 and 5 are valid and 2 came last: the first search gives 2, and the
    // second, from 3, gives 5. If only 2 is valid, the second gives NoOffer, which also becomes
    // previousOfferIndex, so 2 can come the next time.
    int index = FindPerfectOfferIndex(0);
    if (index == data->previousOfferIndex)
        index = FindPerfectOfferIndex(index + 1);
    data->currentOfferIndex = index;
    data->previousOfferIndex = index;
    data->lastOffertime = TimerManager::ServerSeconds();
    TimerManager::Set(Lifetime, Settings().Duration());
    SaveData();
}

void Close(int racesToWait, std::int64_t time)
{
    data->nextTotalRaces = Profile::TotalRaces() + racesToWait;
    data->currentOfferIndex = NoOffer;
    data->lastOffertime = time;
}

// remainedTime is zero or negative here, so lastOffertime goes back to when the offer ran out
// instead of when that was noticed: -600 puts it ten minutes before now.
void Discarded(int remainedTime)
{
    Close(Settings().WaitAfterDiscarded(), TimerManager::ServerSeconds() + remainedTime);
    Log::Info("{} Time finished: {} | Profile.TotalRaces:{} | WaitAfterDiscarded:{}", LogName, data->ToString(),
              Profile::TotalRaces(), Settings().WaitAfterDiscarded());
    SaveData();
}

} // namespace

Shared<SpecialPackage> CurrentPackage()
{
    const int index = data->currentOfferIndex;
    // The index is saved while the packages come from the remote config, so it may no longer fit
    // the list. Callers can rely on a returned package having all three cars in the catalogue.
    const bool isOnOffer = index >= 0 && index < std::ssize(Packages()) && HasKnownRacers(*Packages()[index]);
    return isOnOffer ? Packages()[index] : nullptr;
}

void Refresh()
{
    if (CanShowShop() && Profile::Tutorials() < Settings().firstDelay)
        return;
    LoadData();

    if (const Shared<SpecialPackage> package = CurrentPackage()) {
        const int remaining = TimerManager::GetRemainSeconds(Lifetime);
        if (remaining > 0) {
            // The player may have unlocked the last car in another way. The offer then closes as
            // if bought, and a new one is not looked for until the next Refresh.
            if (LockedRacers(*package).empty())
                Purchased();
            return;
        }
        Discarded(remaining);
    }

    // Also reached straight after Discarded: if remaining was -7200 and the Timeout is 3600, a new
    // offer is looked for in the same call.
    if (CheckTotolRaces() || CheckTimeout())
        CreateNewOffer();
    else
        Log::Info("{} No condition!", LogName);
}

void Purchased()
{
    Close(Settings().WaitAfterPurchased(), TimerManager::ServerSeconds());
    Log::Info("{} Current package has been purchased!: {} | Profile.TotalRaces:{}", LogName, data->ToString(),
              Profile::TotalRaces());
    SaveData();
}

std::vector<int> Racers(const SpecialPackage& package)
{
    return {package.racerIds.x, package.racerIds.y, package.racerIds.z};
}

std::vector<int> LockedRacers(const SpecialPackage& package)
{
    std::vector<int> ids = Racers(package);
    // The catalogue test comes first, so IsUnlocked is asked only about known cars.
    std::erase_if(ids, [](int id) { return !IsInCatalogue(id) || Profile::Racers::IsUnlocked(id); });
    return ids;
}

} // namespace ShopLogic::SpecialOffer

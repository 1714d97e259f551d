/*
 * Answers which cars the player owns, which can be driven and which is selected, by joining the
 * shared profile with the card counts of the catalogue. Whether a car can be driven rests on
 * HasAllCards alone; the unlock flag only tells a finished unlock from one that is still waiting.
 * GetCurrentProfile is a query that may also write: it can replace the stored selection or grant a
 * car. The forms that take a slot put the same answer into the shared Result.
 */
#include "data/profile/ProfileRacers.h"

#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"

namespace Profile::Racers {
namespace {

using RacerFactory::Racer::GetConfig;

constexpr int DefaultRacerCards = 10;
constexpr int RandomPositions = 45;

// A null car and an id without a catalogue entry both count as incomplete, so callers may pass
// what GetById gives unchecked. Surplus cards are fine: where 10 are needed, 10 and 14 pass and 9
// does not.
bool HasAllCards(const Shared<RacerProfile>& racer)
{
    const RacerConfig* config = racer ? GetConfig(racer->Id()) : nullptr;
    return config && racer->Cards() >= config->CardCount();
}

int& StoredId()
{
    return Data()[ProfileData::Counter::CurrentId];
}

Shared<RacerProfile> GrantDefaultRacer()
{
    // Written directly, because SetCurrentId would ignore a car whose cards are not there yet.
    StoredId() = DefaultRacerId;
    return AddCards(DefaultRacerId, DefaultRacerCards);
}

bool IsDrivable(const Ref<RacerConfig>& config)
{
    return IsUnlocked(config->Id());
}

// The position must come from the catalogue itself, as it is compared with its end and measured
// from its beginning.
int PositionOrRandom(std::vector<Ref<RacerConfig>>::const_iterator position)
{
    const auto& catalogue = RacerFactory::Racer::All();
    return position == catalogue.end() ? Random::Shared().Int(0, RandomPositions)
                                       : static_cast<int>(position - catalogue.begin());
}

} // namespace

Shared<RacerProfile> GetById(int id)
{
    return Data().FindRacer(id);
}

int GetCollectedCards(int id)
{
    const Shared<RacerProfile> racer = GetById(id);
    return racer ? racer->Cards() : 0;
}

const Result& GetCollectedCards(int id, int slot)
{
    return Result::SetInteger(slot, GetCollectedCards(id));
}

Shared<RacerProfile> AddCards(int id, int count)
{
    const RacerConfig* config = GetConfig(id);
    if (!config) {
        Log::Error("[Profile] There is no racer {} to add cards to", id);
        return nullptr;
    }
    Shared<RacerProfile> racer = GetById(id);
    if (!racer) {
        racer = std::make_shared<RacerProfile>();
        racer->SetId(id);
        // The look is set before AddRacer, which also records the parts that the car wears.
        racer->SetCustom(config->DefaultRacerCustom());
        Data().AddRacer(racer);
    }
    // Added as doubles, so that the sum itself cannot overflow an int.
    racer->SetCards(TruncateToInt(static_cast<double>(racer->Cards()) + count));
    return racer;
}

void AddCustome(RacerCustomeType type, int racerId, int customId)
{
    Data().AddPurchasedItem(type, racerId, customId);
}

bool IsUnlocked(int id)
{
    return HasAllCards(GetById(id));
}

const Result& IsUnlocked(int id, int slot)
{
    return Result::SetBool(slot, IsUnlocked(id));
}

bool IsReadyToUnlock(const Shared<RacerProfile>& racer)
{
    // The card check comes first because it also rules out null.
    return HasAllCards(racer) && !racer->HasUnlockFlag();
}

const Result& IsReadyToUnlock(const Shared<RacerProfile>& racer, int slot)
{
    return Result::SetBool(slot, IsReadyToUnlock(racer));
}

bool IsUnlocking(int id)
{
    return IsReadyToUnlock(GetById(id));
}

const Result& IsUnlocking(int id, int slot)
{
    return Result::SetBool(slot, IsUnlocking(id));
}

bool IsUnlockingExist()
{
    return std::ranges::any_of(Data().Racers(), [](const auto& racer) { return IsReadyToUnlock(racer); });
}

bool Unlock(int id)
{
    const Shared<RacerProfile> racer = GetById(id);
    if (!racer || !GetConfig(id))
        return false;
    if (HasAllCards(racer))
        racer->SetUnlock(1);
    // Reads the flag back instead of the card check, so a car unlocked earlier still gives true if
    // its cards no longer suffice.
    return racer->HasUnlockFlag();
}

int CurrentId()
{
    return StoredId();
}

void SetCurrentId(int id)
{
    if (IsUnlocked(id))
        StoredId() = id;
}

Shared<RacerProfile> GetCurrentProfile()
{
    const ProfileData::RacerList& owned = Data().Racers();
    if (owned.empty()) {
        Log::Warning("[Profile] Racers inventory is empty! Try to add new one!");
        return GrantDefaultRacer();
    }
    if (IsUnlocked(CurrentId()))
        return GetById(CurrentId());

    Log::Warning("[Profile] Selected racer is incorrect! Try to fix it...");
    // Takes the first complete car in the order of the inventory, not the best one.
    const auto drivable = std::ranges::find_if(owned, HasAllCards);
    if (drivable == owned.end())
        return GrantDefaultRacer();
    StoredId() = (*drivable)->Id();
    return *drivable;
}

int CurrentPower()
{
    const RacerConfig* config = GetConfig(CurrentId());
    return config ? config->ComputePower(GetCurrentProfile()->Level()) : 0;
}

int CurrentGroup()
{
    const RacerConfig* config = GetConfig(CurrentId());
    return config ? config->GroupId() : 0;
}

Shared<RacerProfile> FindLastUnlocked()
{
    Shared<RacerProfile> last;
    for (const Shared<RacerProfile>& racer : Data().Racers())
        if (HasAllCards(racer) && (!last || racer->Id() > last->Id()))
            last = racer;
    return last;
}

int FindLastLockedIndex()
{
    const auto& catalogue = RacerFactory::Racer::All();
    // The base of a reverse iterator lies one past the element found. If the last drivable car is
    // at position 2 of 5, this gives 3; if none is drivable it gives 0, and if the final car is
    // drivable it reaches the end and becomes random.
    return PositionOrRandom(std::find_if(catalogue.rbegin(), catalogue.rend(), IsDrivable).base());
}

int FindFirstLockedIndex()
{
    // Finds gaps that FindLastLockedIndex skips: with only positions 0 and 2 drivable, this gives
    // 1 and the other 3.
    return PositionOrRandom(std::ranges::find_if_not(RacerFactory::Racer::All(), IsDrivable));
}

int FindNextAfterSelectedIndex()
{
    const auto& catalogue = RacerFactory::Racer::All();
    const auto selected = std::ranges::find(catalogue, CurrentId(), &RacerConfig::Id);
    return selected == catalogue.end() ? 0 : PositionOrRandom(std::next(selected));
}

} // namespace Profile::Racers

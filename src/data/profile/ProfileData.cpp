/*
 * Keeps the saved player record consistent as it is read, written and extended. After a read, a
 * record from a newer game version is emptied, missing counters are filled in, and then the cars
 * are mended. The record's version is raised only just before a write, so the mending still sees
 * the version it was saved with. Cars and purchases are added through methods that ignore
 * duplicates and return the record for chaining.
 */
#include "data/profile/ProfileData.h"

#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/racers/RacerGlobalConfigs.h"
#include "engine/device/Preferences.h"

namespace {

constexpr int HighestMigratedSkill = 50;
constexpr int FirstVersionWithSpareCards = 75;

int GameVersion()
{
    return GlobalConfig::Instance().version;
}

std::int64_t UnixSeconds()
{
    return Time::UtcMilliseconds() / 1000;
}

} // namespace

ProfileData::NetData::NetData() : t{UnixSeconds()} {}

bool ProfileData::NetData::IsNewerThanGame() const
{
    return v > GameVersion();
}

void ProfileData::NetData::AfterRead()
{
    Log::Info("[ProfileData] Loaded version {}...", v);
    if (IsNewerThanGame()) {
        Log::Info("[ProfileData] Loaded version {} on {}! Removing profile [{}]", v, GameVersion(),
                  Account::Username());
        Empty();
        // Score and journey step live in Preferences, outside the record, so they are cleared
        // separately.
        Preferences::DeleteAll();
        Halvik::PrefsEx::ClearData();
    }
    // Runs after any emptying, and before other code looks up counters by position.
    CompleteCounters();
    MendRacers();
}

void ProfileData::NetData::BeforeWrite()
{
    if (IsNewerThanGame()) {
        Empty();
        Log::Error("[ProfileData] Saving version {} on {}! Removed Profile! [{}]", v, GameVersion(),
                   Account::Username());
    } else if (v < GameVersion()) {
        Log::Info("[ProfileData] Updated from version {} to {}", v, GameVersion());
        // Raising this any earlier would hide from MendRacers that the record predates spare
        // cards.
        v = GameVersion();
    }
}

// Leaves v as it was; the counters become zeros at full length, not an empty list.
void ProfileData::NetData::Empty()
{
    i.assign(CounterCount, 0);
    dr = {};
    ci = {};
    rp.clear();
    p.clear();
}

void ProfileData::NetData::CompleteCounters()
{
    // A list that ends exactly before Skill comes from a record without that counter, so it is
    // seeded from the races: 30 races give 30, and 80 give 50.
    if (i.size() == static_cast<std::size_t>(Counter::Skill)) {
        const int totalRaces = i[static_cast<std::size_t>(Counter::TotalRaces)];
        i.push_back(Clamp(totalRaces, 0, HighestMigratedSkill));
        Log::Info("[ProfileData] Moved {} to new field {}", totalRaces, i.back());
    }
    // Only ever grows the list, so surplus counters are kept.
    i.resize(std::max(i.size(), CounterCount));
}

void ProfileData::NetData::MendRacers()
{
    // Must come first: the loop below uses each car's configuration without a null check.
    std::erase_if(rp, [](const Shared<RacerProfile>& racer) { return !RacerGlobalConfigs::GetConfig(racer->Id()); });
    for (const Shared<RacerProfile>& racer : rp) {
        const int cardCount = RacerGlobalConfigs::GetConfig(racer->Id())->cardCount;
        // For an unlocked car that needs 100 cards, 80 become 100 at any version. 120 are cut to
        // 100 in a version 74 record but kept from 75 on, where the extra 20 are spares.
        if (racer->HasUnlockFlag() && (racer->Cards() < cardCount || v < FirstVersionWithSpareCards))
            racer->SetCards(cardCount);
    }
}

ProfileData::PublicNetData::PublicNetData() : v{GameVersion()} {}

std::int64_t ProfileData::LifeTime() const
{
    // A negative start time counts as 0, which gives the seconds since the Unix epoch.
    return UnixSeconds() - std::max<std::int64_t>(StartTime(), 0);
}

Shared<RacerProfile> ProfileData::FindRacer(int id) const
{
    const auto racer = std::ranges::find(netdata.rp, id, &RacerProfile::Id);
    return racer == netdata.rp.end() ? nullptr : *racer;
}

// A car already owned is left as it is, parts included. For a new one, the parts it comes with are
// recorded as purchased, so that they count as unlocked later.
ProfileData& ProfileData::AddRacer(const Shared<RacerProfile>& racer)
{
    const int id = racer->Id();
    if (FindRacer(id))
        return *this;
    netdata.rp.push_back(racer);
    const RacerCustomData& custom = racer->Custom();
    return AddPurchasedItem(RacerCustomeType::Hood, id, custom.Hood())
        .AddPurchasedItem(RacerCustomeType::Horn, id, custom.Horn())
        .AddPurchasedItem(RacerCustomeType::Roof, id, custom.Roof())
        .AddPurchasedItem(RacerCustomeType::Spoiler, id, custom.Spoiler())
        .AddPurchasedItem(RacerCustomeType::Vinyl, id, custom.Vinyl())
        .AddPurchasedItem(RacerCustomeType::Wheel, id, custom.Wheel());
}

ProfileData& ProfileData::AddPurchasedItem(std::string code)
{
    if (std::ranges::find(netdata.p, code) == netdata.p.end())
        netdata.p.push_back(std::move(code));
    return *this;
}

// Part 0 means no part and is not recorded.
ProfileData& ProfileData::AddPurchasedItem(RacerCustomeType type, int racerId, int customeId)
{
    return customeId == 0 ? *this : AddPurchasedItem(RacerProfile::GetCustomeSKU(type, racerId, customeId));
}

#pragma once

#include "data/profile/ProfileData.h"
#include "data/profile/ProfileRacers.h"
#include "engine/base/Event.h"

/// The player's state, as the whole game reads and changes it. Nothing here saves: see Account. Main thread only.
///
/// A query with a `slot` answers through Result; the form without one returns the same answer.
namespace Profile {

/// The current record.
ProfileData& Data();
void SetData(ProfileData data);
/// Starts again with an empty record.
void Reset();
/// Writes the record to the log.
void Display();
inline int Version()
{
    return Data().Version();
}

// The counters of the record.

/// The number of the first unread news item.
inline int GetNews()
{
    return Data()[ProfileData::Counter::NewsRead];
}
inline const Result& GetNews(int slot)
{
    return Result::SetInteger(slot, GetNews());
}
void SetNews(int value);
int ChallengesLevel();
void SetChallengesLevel(int value);
int StairyRaceLevel();
void SetStairyRaceLevel(int value);
int DailyRaceLevel();
void SetDailyRaceLevel(int value);
int DailyRaceDay();
void SetDailyRaceDay(int value);
int StoryLevel();
void SetStoryLevel(int value);
int TotalRaces();
void SetTotalRaces(int value);
int UsedFreeItem();
void SetUsedFreeItem(int value);
int CardLootboxChance();
void SetCardLootboxChance(int value);
/// Makes the bots better after wins and worse after losses.
int SkillOffset();
void SetSkillOffset(int value);

/// When the driver was hired, in server seconds. Both throw for an index outside the slots.
std::int64_t GetDriver(int index);
void SetDriver(int index, std::int64_t hireTime);

// Kept in the device's preferences, and never sent to the server.

/// The league score.
int Score();
void SetScore(int value);
inline int EloScore()
{
    return Score();
}
/// The step of the player's journey, which opens the features one by one.
int Tutorials();
void SetTutorials(int value);
bool NeedLanguage();
void SetNeedLanguage(bool value);

// Filled in from the server by the league screen, and not saved. The last two are the result of the last season.

int Rank();
void SetRank(int value);
int EndScore();
void SetEndScore(int value);
int EndRank();
void SetEndRank(int value);

int League();
/// The rank as it is shown.
std::string PositionString();
bool LeagueResultExist();
/// Forgets the result, whatever the value.
void SetLeagueResultExist(bool value);

/// Characters in the shortest nickname that counts as one; the profile screen refuses a shorter one.
inline constexpr int ShortestName = 3;
bool HasName();
std::string Name();
inline bool IsTermsAccepted()
{
    return true;
}
inline void SetIsTermsAccepted(bool /*value*/) {}

// Currencies. `gate` and `item` tell the analytics where an amount came from or went. Amounts are gems, then coins, and
// either may be missing.

/// Raised for every change, with the amount, the gate and the item.
using CurrencyEvent = Event<int, const std::string&, const std::string&>;
inline CurrencyEvent OnEarnedGem;
inline CurrencyEvent OnEarnedGold;
inline CurrencyEvent OnSpendGem;
inline CurrencyEvent OnSpendGold;

/// The most that one ComputeIn credits.
inline constexpr int MaxGemsAtOnce = 9999;
inline constexpr int MaxCoinsAtOnce = 999999;

/// Whether the gems were paid, and whether the coins were. The other two are always false.
using Payment = std::array<bool, 4>;

int Gems();
int Coins();
/// Pays out amounts of any size, and ignores a negative one. Every reward and purchase goes through this.
void Grant(const std::string& gate, const std::string& item, int gems, int coins);
/// Ignores an amount above its limit, but takes a negative one; rewards go through Grant. A balance stops at the
/// largest int.
void ComputeIn(const std::string& gate, const std::string& item, const std::vector<int>& amounts);
/// Takes each positive amount that its balance covers, independently of the other, and calls back at once.
void ComputeOut(const std::string& gate, const std::string& item, const std::function<void(const Payment&)>& callback,
                const std::vector<int>& amounts);
/// These two take nothing: spending goes through ComputeOut.
inline int SpendGem(int /*value*/)
{
    return 0;
}
inline int SpendCoin(int /*value*/)
{
    return 0;
}

int Fuel();
void SetFuel(int value);
/// Never less than the remote configuration's.
int FuelCapacity();
inline const Result& FuelCapacity(int slot)
{
    return Result::SetInteger(slot, FuelCapacity());
}
void AddFuelCapacity(int step);

bool IsPurchased(std::string_view code);
inline const Result& IsPurchased(std::string_view code, int slot)
{
    return Result::SetBool(slot, IsPurchased(code));
}
/// Part 0, which is none, is always owned.
bool IsUnlockedCustom(RacerCustomeType type, int racerId, int customId);
const Result& IsUnlockedCustom(RacerCustomeType type, int racerId, int customId, int slot);

} // namespace Profile

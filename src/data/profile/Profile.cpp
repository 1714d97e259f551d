/*
 * Gives the rest of the game one access point to the player's state, which lives in three places.
 * Counters, drivers and purchases sit in the single record behind Data(); the score, journey step
 * and language flag go straight to Preferences; rank and season results are plain variables that
 * last as long as the process. Replacing or resetting the record therefore leaves the other two
 * untouched.
 */
#include "data/profile/Profile.h"

#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "engine/device/Preferences.h"
#include "ui/console/ConsoleCommands.h"

namespace Profile {
namespace {

using Counter = ProfileData::Counter;

constexpr std::string_view ScoreKey = "Profile.Temp.Score";
constexpr std::string_view TutorialsKey = "Profile.Tutorials";
constexpr std::string_view NeedLanguageKey = "Profile.NeedLanguage";
// The score reported until one has been stored.
constexpr int StartingScore = 1000;

// Zero means not known yet, for all three.
int rank = 0;
int endScore = 0;
int endRank = 0;

} // namespace

HALVIK_CONSOLE_COMMAND(Display, "profile")

ProfileData& Data()
{
    // Built on the first call, not at program start, so its constructor can use whatever has been
    // set up by then.
    static ProfileData data;
    return data;
}

// Assigns into the same object, so a reference from Data() stays valid but sees the new contents.
// References to elements inside the old record do not survive.
void SetData(ProfileData data)
{
    Data() = std::move(data);
}

void Reset()
{
    SetData({});
}

void Display()
{
    Log::Info(ToJson(Data()));
}

void SetNews(int value)
{
    Data()[Counter::NewsRead] = value;
}

int ChallengesLevel()
{
    return Data()[Counter::ChallengesLevel];
}

void SetChallengesLevel(int value)
{
    Data()[Counter::ChallengesLevel] = value;
}

int StairyRaceLevel()
{
    return Data()[Counter::StairyRaceLevel];
}

void SetStairyRaceLevel(int value)
{
    Data()[Counter::StairyRaceLevel] = value;
}

int DailyRaceLevel()
{
    return Data()[Counter::DailyRaceLevel];
}

void SetDailyRaceLevel(int value)
{
    Data()[Counter::DailyRaceLevel] = value;
}

int DailyRaceDay()
{
    return Data()[Counter::DailyRaceDay];
}

void SetDailyRaceDay(int value)
{
    Data()[Counter::DailyRaceDay] = value;
}

int StoryLevel()
{
    return Data()[Counter::StoryLevel];
}

void SetStoryLevel(int value)
{
    Data()[Counter::StoryLevel] = value;
}

int TotalRaces()
{
    return Data()[Counter::TotalRaces];
}

void SetTotalRaces(int value)
{
    Data()[Counter::TotalRaces] = value;
}

int UsedFreeItem()
{
    return Data()[Counter::UsedFreeItem];
}

void SetUsedFreeItem(int value)
{
    Data()[Counter::UsedFreeItem] = value;
}

int CardLootboxChance()
{
    return Data()[Counter::CardLootboxChance];
}

void SetCardLootboxChance(int value)
{
    Data()[Counter::CardLootboxChance] = value;
}

int SkillOffset()
{
    return Data()[Counter::Skill];
}

void SetSkillOffset(int value)
{
    Data()[Counter::Skill] = value;
}

std::int64_t GetDriver(int index)
{
    return Data().Drivers().at(index);
}

void SetDriver(int index, std::int64_t hireTime)
{
    Data().Drivers().at(index) = hireTime;
}

int Score()
{
    return Preferences::GetInt(ScoreKey, StartingScore);
}

void SetScore(int value)
{
    Preferences::SetInt(ScoreKey, value);
}

// Until a step is stored, the race count stands in for it: a record with 12 races and no stored
// step reads as step 12. Once SetTutorials has run, the two move apart.
int Tutorials()
{
    return Preferences::GetInt(TutorialsKey, TotalRaces());
}

void SetTutorials(int value)
{
    Preferences::SetInt(TutorialsKey, value);
}

bool NeedLanguage()
{
    // The default of 1 makes this true on a device that has stored nothing.
    return Preferences::GetInt(NeedLanguageKey, 1) > 0;
}

void SetNeedLanguage(bool value)
{
    Preferences::SetInt(NeedLanguageKey, value ? 1 : 0);
}

int Rank()
{
    return rank;
}

void SetRank(int value)
{
    rank = value;
}

int EndScore()
{
    return endScore;
}

void SetEndScore(int value)
{
    endScore = value;
}

int EndRank()
{
    return endRank;
}

void SetEndRank(int value)
{
    endRank = value;
}

// Worked out anew on each call, so it follows every change of score or rank. Before the rank is
// filled in, the lookup gets rank 0.
int League()
{
    return GlobalConfig::Leagues::GetIndex(Score(), rank);
}

std::string PositionString()
{
    return rank > 0 ? Format("{0:#,0}", rank) : "-";
}

bool LeagueResultExist()
{
    // Both halves must be present; a score with rank 0 does not count as a result.
    return endScore != 0 && endRank != 0;
}

void SetLeagueResultExist(bool /*value*/)
{
    endScore = 0;
    endRank = 0;
}

bool HasName()
{
    return Text::Length(Account::Nickname()) >= ShortestName;
}

std::string Name()
{
    return HasName() ? Account::Nickname() : "player";
}

// A linear search by exact code, so the codes must be built the same way here as when the item was
// added.
bool IsPurchased(std::string_view code)
{
    const std::vector<std::string>& items = Data().PurchasedItems();
    return std::ranges::find(items, code) != items.end();
}

// Part 0 is answered before the search because AddPurchasedItem never records it under a code.
bool IsUnlockedCustom(RacerCustomeType type, int racerId, int customId)
{
    return customId == 0 || IsPurchased(RacerProfile::GetCustomeSKU(type, racerId, customId));
}

const Result& IsUnlockedCustom(RacerCustomeType type, int racerId, int customId, int slot)
{
    return Result::SetBool(slot, IsUnlockedCustom(type, racerId, customId));
}

} // namespace Profile

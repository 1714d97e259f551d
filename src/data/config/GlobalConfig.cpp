/*
 * Fills the tuning in stages and looks up the league tables. The packaged file is read into data
 * on loading, LoadData is then handed that as its starting value, and SetData later replaces it
 * with a download and caches the result.
 */
#include "data/config/GlobalConfig.h"

#include "ui/console/Logger.h"
#include "ui/localization/LocalKit.h"

HALVIK_REGISTER(GlobalConfig)

namespace {
constexpr std::string_view DebugModeKey = "GlobalConfigs.DebugMode";
}

void GlobalConfig::OnLoaded()
{
    if (dataFile)
        ReadData(data, DataNode::ParseJson(dataFile->text, dataFile->Name()));
}

void GlobalConfig::OnInitialize()
{
    data = LoadData(data);
    if (DebugMode())
        Halvik::Console::Logger::SetConsoleEnabled(true);
    // A phrase's index is its place in chatList, counted from 0, so reordering the list renumbers
    // the phrases.
    for (int index = 0; Config::Models::Chat & chat : chatList)
        chat.SetIndex(index++);
}

bool GlobalConfig::DebugMode()
{
    return Halvik::PrefsEx::GetInt(DebugModeKey) > 0;
}

void GlobalConfig::SetDebugMode(bool value)
{
    Halvik::PrefsEx::SetInt(DebugModeKey, value ? 1 : 0);
    Halvik::Console::Logger::SetConsoleEnabled(value);
}

bool GlobalConfig::SetData(std::string_view json)
{
    auto downloaded = FromJson<Config::Models::RemoteData>(json);
    if (!downloaded)
        return false;
    RemoteConfig() = std::move(*downloaded);
    SaveData(RemoteConfig());
    return true;
}

std::string GlobalConfig::GetChat(int index)
{
    return Halvik::Localization::LocalKit::Get(fmt::format("chat_{}", index));
}

int GlobalConfig::Leagues::GetIndex(int score, std::int64_t rank)
{
    // A player without a rank is treated as ranked last. With a startRank of 50, rank 40 is
    // admitted and rank 0 is not; a startRank of 0 asks for no rank.
    const std::int64_t effectiveRank = rank > 0 ? rank : std::numeric_limits<int>::max();
    // Searches from the top, so the first match is the highest. League 0 is never tested: it is
    // the answer when no other fits, even for an empty table.
    for (int index = Count() - 1; index > 0; --index) {
        const Tables::Info& league = GetInfo(index);
        if (league.startScore <= score && (league.startRank == 0 || league.startRank >= effectiveRank))
            return index;
    }
    return 0;
}

int GlobalConfig::Leagues::GetRewardScore(int leagueIndex, int racerGroup, int rank)
{
    constexpr int LastPosition = 3;
    // In league 5, a car of group 2 earns the points of league 2, and a rank of 7 counts as
    // position 3.
    return GetInfo(std::min(leagueIndex, racerGroup)).positionScores[Clamp(rank, 0, LastPosition)];
}

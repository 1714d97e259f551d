/*
 * Turns what the game asks about players, scores and leagues into calls on Halvik::Online. It
 * fills in what the screens leave out, such as the league's name, the score range and the salt,
 * and turns a public profile from compressed text into a record. Answers pass through callbacks,
 * nearly always in a later frame; no state is held here, since the score and the league belong to
 * Profile.
 */
#include "data/server/Network.h"

#include "BuildSettings.h"
#include "core/helpers/CoreEx.h"
#include "core/helpers/Utilities.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"

namespace Online = Halvik::Online;
using Halvik::Network::PlayerInfoResponse;

namespace Network {
namespace {

/// From this league on, a leaderboard has no upper end.
constexpr int FirstOpenLeague = 4;
// Stands in for the start of the next league, which is not looked up from FirstOpenLeague on.
constexpr int HighestScore = 999999;
constexpr int ShortestProfile = 5;

// Null stands for every way in which the text can be unusable: empty, too short or not readable as
// a profile.
Shared<PlayerInfoResponse> ReadPlayerInfo(const std::string& username, const Online::Social::Data& answer)
{
    const std::string json = answer.data.empty() ? "" : Halvik::Utilities::DecompressString(answer.data);
    // Stops texts such as "{}" or "null", which have 2 and 4 characters, before they are parsed.
    if (Text::Length(json) < ShortestProfile)
        return nullptr;
    auto publicData = FromJson<ProfileData::PublicNetData>(json);
    if (!publicData)
        return nullptr;
    return std::make_shared<PlayerInfoResponse>(PlayerInfoResponse{username, std::move(*publicData), answer.assets});
}

} // namespace

std::string_view Message::TranslateHttp(Halvik::Http::Status status)
{
    if (status == Halvik::Http::Status::NetworkError)
        return networkNotReachable;
    return status == Halvik::Http::Status::ServerError ? serverMaintentance : unknown;
}

void GetTime(Online::Callback<std::int64_t> callback)
{
    Online::GetTime(std::move(callback));
}

// The score from before the gain is sent first, because the server adds the gain itself. With 100
// points and a gain of 30 it is sent 100 and 30, and then 130 is stored here. The sum is made in
// double, so the addition cannot overflow an int.
void AddScore(int gain)
{
    Online::League::SetScore(LeagueName, Profile::Score(), gain, BuildSettings::ScoreSalt, {});
    Profile::SetScore(TruncateToInt(static_cast<double>(Profile::Score()) + gain));
}

void SendPrizeResult(Online::Outcome callback)
{
    Online::League::SetRewarded(LeagueName, std::move(callback));
}

void SendNickname(std::string nickname, Online::Outcome callback)
{
    Online::Profile::SetNickname(std::move(nickname), std::move(callback));
}

void GetTopPlayersAndLegends(Online::Callback<Online::League::Leaderboard> callback)
{
    const int league = Profile::League();
    // League 0 starts at 0 without a lookup. League 3 reaches from its own start to that of league
    // 4, and league 4 from its own start to 999999.
    const int minScore = league == 0 ? 0 : GlobalConfig::Leagues::GetInfo(league).startScore;
    const int maxScore =
        league >= FirstOpenLeague ? HighestScore : GlobalConfig::Leagues::GetInfo(league + 1).startScore;
    Online::League::GetLeaderboard(LeagueName, minScore, maxScore, std::move(callback));
}

void GetPlayerInfo(std::string username, std::function<void(Shared<PlayerInfoResponse>)> callback)
{
    // The name is copied both into the call and into the callback. Moving it into the call could
    // empty it before the capture copies it, as the order in which arguments are evaluated is not
    // fixed.
    Online::Social::GetPublic(username,
                              [username, callback = std::move(callback)](bool ok, const Online::Social::Data& answer) {
                                  CoreEx::SafeInvoke(callback, ok ? ReadPlayerInfo(username, answer) : nullptr);
                              });
}

void GetLeaderboard(const Online::Callback<std::vector<Halvik::Network::LeaderboardProfileResponse>>& callback)
{
    // Calls back before it returns, so the caller must be ready for that.
    CoreEx::SafeInvoke(callback, false, {});
}

} // namespace Network

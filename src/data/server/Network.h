#pragma once

#include "data/profile/ProfileData.h"
#include "data/server/Online.h"

namespace Halvik::Network {

struct PlayerInfoResponse {
    std::string username;
    ProfileData::PublicNetData publicData;
    std::vector<Online::Social::AssetData> socials;
};

struct LeaderboardProfileResponse {
    std::string nickname;
    std::string profileId;
    int score = 0;
    int position = 0;
};

} // namespace Halvik::Network

/// What the screens and the race modes ask of the game server, on the terms of Halvik::Online.
namespace Network {

/// The one league that the game has.
inline constexpr char LeagueName[] = "total";

namespace Message {

inline constexpr std::string_view ok = "ok";
inline constexpr std::string_view unknown = "unknown";
inline constexpr std::string_view networkNotReachable = "network not reachable";
inline constexpr std::string_view serverMaintentance = "server maintenance";

std::string_view TranslateHttp(Halvik::Http::Status status);

} // namespace Message

inline Event<const std::string&> OnErrorOccurred;

void GetTime(Halvik::Online::Callback<std::int64_t> callback);
/// The local score changes at once, whether or not the server hears of it; the league screen sets it right later.
void AddScore(int gain);
/// Claims the last season's reward.
void SendPrizeResult(Halvik::Online::Outcome callback);
void SendNickname(std::string nickname, Halvik::Online::Outcome callback);
/// The leaderboard of the player's own league.
void GetTopPlayersAndLegends(Halvik::Online::Callback<Halvik::Online::League::Leaderboard> callback);
/// Null when the player has no public profile, or it cannot be fetched or read.
void GetPlayerInfo(std::string username, std::function<void(Shared<Halvik::Network::PlayerInfoResponse>)> callback);
/// The server has no such list, so this fails at once.
void GetLeaderboard(const Halvik::Online::Callback<std::vector<Halvik::Network::LeaderboardProfileResponse>>& callback);

} // namespace Network

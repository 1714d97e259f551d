#pragma once

#include "data/server/Http.h"
#include "data/server/OnlineRecords.h"

/// The client of the game server (docs/server.md). Main thread only.
///
/// Every operation calls back once, and a callback may be empty. A call fails, with an empty or zero answer, when it
/// cannot get through, is refused, or is answered with something else than it expects. Nothing is shown to the player.
/// Calls outlive screens, so a callback that touches one must be Guarded.
namespace Halvik::Online {

template <class T>
using Callback = std::function<void(bool ok, const T& data)>;
using Outcome = std::function<void(bool ok)>;

/// The texts of Error.
namespace Message {

inline constexpr std::string_view ok = "ok";
inline constexpr std::string_view unknown = "unknown";
inline constexpr std::string_view net_inaccessable = "net_inaccessable";
inline constexpr std::string_view server_maintenance = "server_maintenance";
inline constexpr std::string_view invalid_token = "invalid_token";
inline constexpr std::string_view invalid_params = "invalid_params";
inline constexpr std::string_view invalid_userpass = "invalid_userpass";
inline constexpr std::string_view account_transfered = "account_transfered";

std::string_view TranslateHttp(Http::Status status);

} // namespace Message

/// The server's base URL, which ends with "/". The program sets it before the login.
const std::string& OnlineDomain();
void SetOnlineDomain(std::string url);
/// While set, every call fails at once.
bool Stop();
void SetStop(bool value);
/// Why the last call failed, for diagnosis.
const std::string& Error();
bool IsLoggedin();

/// In Unix seconds.
void GetTime(Callback<std::int64_t> callback);
/// Gets this device's token, which every later call carries; a token that is given is taken as it is. A refusal hands
/// over its reason: "update", "fraud" or "invalid".
void Login(const std::string& token, Callback<std::string> callback);
/// Moves that account to this device. The answer is its token, or empty.
void TranserAccount(std::string username, std::string password, std::function<void(const std::string&)> callback);

namespace Profile {
void Get(Callback<Data> callback);
void SetNickname(std::string nickname, Outcome callback);
void SetAvatar(std::string avatar, Outcome callback);
void SetStatus(std::string status, Outcome callback);
} // namespace Profile

namespace League {
void GetInfo(std::string name, Callback<LeagueInfo> callback);
void GetLeaderboard(std::string name, int minScore, int maxScore, Callback<Leaderboard> callback);
/// Adds the value to the score, which must be the one that the server holds. The answer is the server's score.
void SetScore(std::string name, int score, int value, std::string_view salt, Callback<int> callback);
/// Marks the last season's reward as claimed.
void SetRewarded(std::string name, Outcome callback);
} // namespace League

namespace Social {
void Set(std::string username, std::vector<Change> changes, Outcome callback = {});
/// The views and likes of the player's own cars.
void GetPrivate(Callback<std::vector<AssetData>> callback);
void GetPublic(std::string username, Callback<Data> callback);
} // namespace Social

/// The saved profile, as compressed texts. A server that holds none answers an empty text.
namespace Userdata {
void Set(int gems, int golds, std::string privateData, std::string publicData, Outcome callback);
void GetPrivate(Callback<std::string> callback);
void GetPublic(std::string username, Callback<std::string> callback);
} // namespace Userdata

namespace Friends {
void Add(std::string username, Callback<Friendship> callback);
void Get(Callback<std::vector<Friendship>> callback);
/// Leaves a text for a friend, who picks it up by the id of the friendship.
void PostData(std::string username, std::string data, Outcome callback);
void PickData(int id, Callback<std::string> callback);
} // namespace Friends

} // namespace Halvik::Online

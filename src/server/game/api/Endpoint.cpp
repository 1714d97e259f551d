/*
 * Maps request paths to handlers that read checked parameters, work on the store and return JSON.
 * `Find` picks a row of the table, and `Answer` runs its handler and turns the result into text.
 * Handlers meet only through the `Call` and its store, and end a bad request by throwing a
 * `Refusal`. Those for players read `call.caller`, which must be set before `Answer`; those open
 * to anyone never read it.
 */
#include "server/game/api/Endpoint.h"

#include "BuildSettings.h"
#include "server/game/api/ScoreHash.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace GameServer {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view LeagueName = "total";
constexpr auto NoData = "";
constexpr size_t DeviceIdLength = 32;
// Holds for each of a save's two texts, counted after JSON escapes are resolved: 262144 bytes
// each, so both together fill half of the listener's 1 MiB body.
constexpr size_t MaxSaveBytes = 256 << 10;
constexpr size_t MaxFriendDataBytes = 4 << 10;
// A change with three members costs 8 parse events, so 256 of them take 2048 of the 8192 that
// `Params` allows.
constexpr size_t MaxSocialChanges = 256;
constexpr int MaxCarId = 9999;

template <class Item>
Json ListOf(const std::vector<Item>& items, Json (*describe)(const Item&))
{
    // Made an array from the start, so that no items give [] and not null.
    Json list = Json::array();
    std::ranges::transform(items, std::back_inserter(list), describe);
    return list;
}

// The part of a profile that other players see too: league rows and friends are built on it. The
// transfer key must stay out of it.
Json Describe(const Profile& profile)
{
    return {{"username", profile.username},
            {"nickname", profile.nickname},
            {"status", profile.status},
            {"avatar", profile.avatar}};
}

Json GetTime(const Call& call)
{
    return call.now;
}

// Accounts

Json Login(const Call& call)
{
    Require(call.params.Line("game_id") == BuildSettings::GameId, UnknownGame);
    const std::string device = call.params.Line("device_id");
    // Exactly 32 hex digits in either case; the text goes on as it came, without folding the case.
    Require(device.size() == DeviceIdLength && device.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos);
    // A new device makes an account, which stays: one address makes them no faster than its players could.
    return Required(
        call.store.accounts.Login(device, [&] { return call.store.newAccounts.Admits(call.from, call.now); }));
}

/// Wrong guesses count against the caller and, since devices cost nothing, against the account that they aim at.
/// `truth` gives the key that the target takes.
void CheckTransferKey(const Call& call, AccountId caller, std::optional<AccountId> target, std::string_view key,
                      std::string (Accounts::*truth)(AccountId))
{
    GuessThrottle& guesses = call.store.guesses;
    // Asked before the key is compared, so even the right key is refused while either account is
    // out of guesses. Without a target the caller is simply asked about twice.
    Require(guesses.Allows(caller, call.now) && guesses.Allows(target.value_or(caller), call.now), InvalidUserpass);
    // The only way to return normally, so a caller of this function may dereference its target
    // afterwards. An empty key never matches.
    if (target && !key.empty() && Secret::Matches(key, (call.store.accounts.*truth)(*target)))
        return;
    guesses.NoteFailure(caller, call.now);
    // An account that aims at itself is charged once, and an unknown name charges the caller
    // alone.
    if (target && target != caller)
        guesses.NoteFailure(*target, call.now);
    // The same answer for an unknown name, a wrong key and spent guesses, so it does not tell
    // which it was.
    throw Refusal{InvalidUserpass};
}

/// Checks the token itself: when the answer was lost, the request comes again with the token that it has just ended,
/// and with the key that the transfer has just replaced.
Json Transfer(const Call& call)
{
    Accounts& accounts = call.store.accounts;
    // Left optional, so that with a live token an unknown name still counts as a wrong guess in
    // `CheckTransferKey`.
    const auto target = accounts.FindByName(call.params.Line("username"));
    const std::string key = call.params.Line("password");
    if (const auto caller = accounts.FindByToken(call.token)) {
        CheckTransferKey(call, *caller, target, key, &Accounts::TransferKey);
        return accounts.Transfer(*caller, *target);
    }
    const std::string token =
        Required(accounts.RepeatTransfer(call.token, Required(target, InvalidToken)), InvalidToken);
    // The ended token names no caller, so the target stands in for it and is charged once for a
    // wrong key. The token found above is returned only after this check.
    CheckTransferKey(call, *target, target, key, &Accounts::FormerTransferKey);
    return token;
}

Json GetProfile(const Call& call)
{
    Json profile = Describe(call.store.accounts.ProfileOf(call.caller));
    // Added for the owner only; `Transfer` takes it as its parameter "password".
    profile["password"] = call.store.accounts.TransferKey(call.caller);
    return profile;
}

Json SetNickname(const Call& call)
{
    call.store.accounts.SetNickname(call.caller, call.params.Line("nickname"));
    return NoData;
}

Json SetStatus(const Call& call)
{
    call.store.accounts.SetStatus(call.caller, call.params.Line("status"));
    return NoData;
}

Json SetAvatar(const Call& call)
{
    const std::string text = call.params.Line("avatar");
    int index = 0;
    std::from_chars(text.data(), text.data() + text.size(), index);
    // Comparing the round trip replaces a check of the parse result. "7" and "-3" pass; "07",
    // "+7", "7x" and an empty text do not, and a number beyond int leaves `index` at 0, which
    // differs from its text.
    Require(text == std::to_string(index));
    call.store.accounts.SetAvatar(call.caller, text);
    return NoData;
}

// Saved games

Json SetData(const Call& call)
{
    const Params& params = call.params;
    // All four members are read before `Store` is called, so a missing or oversized one leaves the
    // save untouched.
    call.store.saves.Store(call.caller,
                           {params.Int("gems"), params.Int("golds"), params.Text("private_data", MaxSaveBytes),
                            params.Text("public_data", MaxSaveBytes)});
    return NoData;
}

Json GetPrivateData(const Call& call)
{
    return call.store.saves.PrivateData(call.caller);
}

Json GetPublicData(const Call& call)
{
    return call.store.saves.PublicData(call.NamedPlayer());
}

// The league

League& NamedLeague(const Call& call)
{
    Require(call.params.Line("name") == LeagueName);
    // Every league handler gets the league here, so it is advanced to the call's time before it is
    // read or changed.
    call.store.league.Advance(call.now);
    return call.store.league;
}

Json DescribeEntry(const League::Entry& entry)
{
    Json row = Describe(entry.profile);
    row["score"] = entry.place.score;
    row["rank"] = entry.place.rank;
    return row;
}

Json GetLeagueInfo(const Call& call)
{
    const League::Info info = NamedLeague(call).InfoOf(call.caller);
    return {{"start_time", info.startTime}, {"duration", League::SeasonSeconds}, {"score", info.current.score},
            {"rank", info.current.rank},    {"end_score", info.unclaimed.score}, {"end_rank", info.unclaimed.rank}};
}

Json GetLeaderboard(const Call& call)
{
    const int minScore = call.params.Int("min_score");
    const int maxScore = call.params.Int("max_score");
    const League::Leaderboard board = NamedLeague(call).LeaderboardOf(call.caller, minScore, maxScore);
    return {{"last", ListOf(board.legends, DescribeEntry)},
            {"top100", ListOf(board.top, DescribeEntry)},
            {"current", ListOf(board.neighbours, DescribeEntry)},
            {"total", ListOf(board.range, DescribeEntry)}};
}

Json SetScore(const Call& call)
{
    const int score = call.params.Int("score");
    // A gain beyond the limit is refused, not clamped.
    const int gain = call.params.Int("value", -League::MaxGain, League::MaxGain);
    // Hashed from the parsed numbers and the fixed league name; the parameter "name" is checked
    // afterwards in `NamedLeague`. A wrong hash is refused before the league is advanced.
    Require(call.params.Line("hash") == ScoreHash(score, gain, LeagueName));
    // The game ignores what a post is answered, and learns the stored score when the league screen opens.
    return Required(NamedLeague(call).PostScore(call.caller, score, gain, call.now));
}

Json SetRewarded(const Call& call)
{
    NamedLeague(call).Claim(call.caller);
    return NoData;
}

// Views and likes

Json DescribeGarage(const Call& call, AccountId owner)
{
    Json assets = Json::array();
    Json likes = Json::array();
    for (const Marks::Car& car : call.store.marks.CarsOf(owner, call.caller)) {
        const std::string asset = "c" + std::to_string(car.id);
        assets.push_back({{"asset", asset}, {"asset_id", car.id}, {"views", car.views}, {"likes", car.likes}});
        // A car the caller has viewed but not liked is listed with 0; one not viewed is left out
        // of this list, though its counts are in `assets`.
        if (car.viewedByCaller)
            likes.push_back({{"asset", asset}, {"asset_id", car.id}, {"liked", car.likedByCaller ? 1 : 0}});
    }
    return {{"data", call.store.saves.PublicData(owner)}, {"assets", assets}, {"likes", likes}};
}

Json GetOwnGarage(const Call& call)
{
    return DescribeGarage(call, call.caller);
}

Json GetOtherGarage(const Call& call)
{
    return DescribeGarage(call, call.NamedPlayer());
}

Json SetMarks(const Call& call)
{
    const AccountId owner = call.NamedPlayer();
    Require(owner != call.caller);
    for (const Params& change : call.params.List("changes", MaxSocialChanges)) {
        // Changes are applied as they are read. A bad third one throws after two were left, and
        // the refusal's rollback takes those back.
        const int car = change.Int("asset_id", 0, MaxCarId);
        const int like = change.Int("like", -1, 1);
        // A like of 1 or -1 counts even with "view" 0; only a change with both at 0 is skipped.
        if (change.Int("view", 0, 1) != 0 || like != 0)
            call.store.marks.Leave(owner, car, call.caller, like);
    }
    return NoData;
}

// Friends

Json DescribeFriendship(const Friends::Friendship& friendship)
{
    Json record{{"id", std::to_string(friendship.id)}};
    record.update(Describe(friendship.profile));
    record["level"] = "0"; // Players have no level.
    record["data"] = friendship.data;
    return record;
}

Json AddFriend(const Call& call)
{
    return DescribeFriendship(Required(call.store.friends.Add(call.caller, call.NamedPlayer())));
}

Json GetFriends(const Call& call)
{
    return ListOf(call.store.friends.Of(call.caller), DescribeFriendship);
}

Json PostOrPickFriendData(const Call& call)
{
    // The presence of "id" alone chooses picking, and "username" and "data" are then not read. A
    // null "id" is present too, and `Int` refuses it.
    if (call.params.Has("id"))
        return Required(call.store.friends.Pick(call.caller, call.params.Int("id")));
    Require(call.store.friends.Post(call.caller, call.NamedPlayer(), call.params.Text("data", MaxFriendDataBytes)));
    return NoData;
}

using enum Endpoint::Method;
using enum Endpoint::Access;

// A row without a fourth member is for players only. Paths must be unique: `Find` stops at the
// first match, so a second row for another method would never be reached.
constexpr Endpoint Endpoints[] = {
    {"/time.php", Get, GetTime, Anyone},
    {"/login.php", Post, Login, Anyone},
    {"/transfer.php", Post, Transfer, Anyone},
    {"/profile-get.php", Get, GetProfile},
    {"/profile-set-nickname.php", Post, SetNickname},
    {"/profile-set-status.php", Post, SetStatus},
    {"/profile-set-avatar.php", Post, SetAvatar},
    {"/data-set.php", Post, SetData},
    {"/data-get-private.php", Get, GetPrivateData},
    {"/data-get-public.php", Post, GetPublicData},
    {"/league-get-info.php", Post, GetLeagueInfo},
    {"/league-get-leaderboard.php", Post, GetLeaderboard},
    {"/league-set-score.php", Post, SetScore},
    {"/league-set-rewarded.php", Post, SetRewarded},
    {"/social-get-private.php", Get, GetOwnGarage},
    {"/social-get-public.php", Post, GetOtherGarage},
    {"/social-set.php", Post, SetMarks},
    {"/friends-add.php", Post, AddFriend},
    {"/friends-get.php", Get, GetFriends},
    {"/friends-post-data.php", Post, PostOrPickFriendData},
};

} // namespace

const Endpoint* Endpoint::Find(std::string_view path, Method method)
{
    const Endpoint* found = std::ranges::find(Endpoints, path, &Endpoint::path);
    // A known path with the wrong method counts as unknown: "/time.php" with `Post` gives null.
    return found != std::end(Endpoints) && found->method == method ? found : nullptr;
}

// Does not look at `access`; that is left to whoever calls it.
std::string Endpoint::Answer(const Call& call) const
{
    return handler(call).dump();
}

} // namespace GameServer

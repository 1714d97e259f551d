/*
 * Implements the calls about profiles, marks on cars, saved data and friends. Each builds a small
 * JSON body, if it needs one, and goes through DownloadData for an answer or Post for an effect.
 * Answers about cars are completed before the caller sees them: ids are read out of the asset
 * names, and the player's earlier marks are joined to the cars. Two of the setters answer without
 * a request when there is nothing to send.
 */
#include "core/helpers/CoreEx.h"
#include "data/server/OnlineCall.h"
#include "engine/base/Text.h"

namespace Halvik::Online {
namespace {

struct MarksBody {
    std::string username;
    std::vector<Social::Change> changes;
    HALVIK_RECORD(MarksBody, username, changes)
};

// The member names are the keys of the JSON, so renaming one changes what the server receives.
struct UploadBody {
    int gems = 0;
    int golds = 0;
    std::string private_data;
    std::string public_data;
    HALVIK_RECORD(UploadBody, gems, golds, private_data, public_data)
};

struct FriendBody {
    std::string username;
    std::string data;
    HALVIK_RECORD(FriendBody, username, data)
};

/// A body of one member.
std::string BodyOf(std::string_view key, const auto& value)
{
    DataNode body;
    body.Set(key, ToData(value));
    return body.ToJson();
}

// Drops the first character of the name and reads the rest as a number: "c12" gives 12. This
// replaces any asset_id that came with the answer.
std::vector<Social::AssetData> WithCarIds(std::vector<Social::AssetData> assets)
{
    for (Social::AssetData& asset : assets)
        asset.asset_id = CoreEx::ToInt(CoreEx::SubString(asset.asset, 1, Text::Length(asset.asset)));
    return assets;
}

// Joins the likes to the cars by the asset text. A mark that is found means the car was viewed,
// and liked must be 1 for it to count as liked as well. A car without a mark keeps both flags
// false.
Social::Data WithOwnMarks(const Social::PublicData& answer)
{
    Social::Data data{answer.data, WithCarIds(answer.assets)};
    for (Social::AssetData& asset : data.assets) {
        const auto mark = std::ranges::find(answer.likes, asset.asset, &Social::LikeData::asset);
        asset.wasViewd = mark != answer.likes.end();
        // wasViewd is tested first, because without a mark the iterator is the end and must not be
        // read.
        asset.wasLiked = asset.wasViewd && mark->liked == 1;
        // Starting from the earlier like makes LikeChange 0 until the player changes it. If liked
        // was 1 and the player takes it back, the change is -1.
        asset.myLike = asset.wasLiked;
    }
    return data;
}

} // namespace

void Profile::Get(Callback<Data> callback)
{
    // The answer holds the account's password, so it must stay out of the log.
    DownloadData({.path = "profile-get.php", .hasCredentials = true}, std::move(callback));
}

void Profile::SetNickname(std::string nickname, Outcome callback)
{
    Post({"profile-set-nickname.php", BodyOf("nickname", nickname)}, std::move(callback));
}

void Profile::SetAvatar(std::string avatar, Outcome callback)
{
    Post({"profile-set-avatar.php", BodyOf("avatar", avatar)}, std::move(callback));
}

void Profile::SetStatus(std::string status, Outcome callback)
{
    Post({"profile-set-status.php", BodyOf("status", status)}, std::move(callback));
}

void Social::Set(std::string username, std::vector<Change> changes, Outcome callback)
{
    // No changes count as done: the callback gets true before this returns, even while calls are
    // stopped.
    if (changes.empty())
        return CoreEx::SafeInvoke(callback, true);
    Post({"social-set.php", ToJson(MarksBody{std::move(username), std::move(changes)})}, std::move(callback));
}

void Social::GetPrivate(Callback<std::vector<AssetData>> callback)
{
    // The type is spelled out because it cannot be deduced from a lambda.
    DownloadData<PublicData>(
        {"social-get-private.php"}, [callback = std::move(callback)](bool ok, const PublicData& answer) {
            // A refusal may carry data of its own, so the answer is used only on success. The
            // marks are not joined here, and the flags for them stay false.
            CoreEx::SafeInvoke(callback, ok, ok ? WithCarIds(answer.assets) : std::vector<AssetData>{});
        });
}

void Social::GetPublic(std::string username, Callback<Data> callback)
{
    DownloadData<PublicData>({"social-get-public.php", BodyOf("username", username)},
                             [callback = std::move(callback)](bool ok, const PublicData& answer) {
                                 // A failure hands over an empty record, whatever came with it.
                                 CoreEx::SafeInvoke(callback, ok, ok ? WithOwnMarks(answer) : Data{});
                             });
}

void Userdata::Set(int gems, int golds, std::string privateData, std::string publicData, Outcome callback)
{
    // With both texts empty nothing is uploaded, not even the gems and golds. The outcome then
    // tells only whether there is a token, and comes before this returns.
    if (privateData.empty() && publicData.empty())
        return CoreEx::SafeInvoke(callback, IsLoggedin());
    const UploadBody body{gems, golds, std::move(privateData), std::move(publicData)};
    // A saved profile can be large, so an attempt has no time limit; the number of attempts still
    // bounds the call.
    Post({.path = "data-set.php", .body = ToJson(body), .timeout = Call::NoTimeout}, std::move(callback));
}

void Userdata::GetPrivate(Callback<std::string> callback)
{
    // No time limit here either, as for the upload of the same data.
    DownloadData({.path = "data-get-private.php", .timeout = Call::NoTimeout}, std::move(callback));
}

void Userdata::GetPublic(std::string username, Callback<std::string> callback)
{
    // Unlike the player's own data, this keeps the usual 15 seconds for each attempt.
    DownloadData({"data-get-public.php", BodyOf("username", username)}, std::move(callback));
}

void Friends::Add(std::string username, Callback<Friendship> callback)
{
    DownloadData({"friends-add.php", BodyOf("username", username)}, std::move(callback));
}

void Friends::Get(Callback<std::vector<Friendship>> callback)
{
    DownloadData({"friends-get.php"}, std::move(callback));
}

void Friends::PostData(std::string username, std::string data, Outcome callback)
{
    Post({"friends-post-data.php", ToJson(FriendBody{std::move(username), std::move(data)})}, std::move(callback));
}

void Friends::PickData(int id, Callback<std::string> callback)
{
    DownloadData({"friends-post-data.php", BodyOf("id", id)}, std::move(callback));
}

} // namespace Halvik::Online

#pragma once

#include "engine/base/Fields.h"

// What the game server answers. The field names are the keys of its JSON.

namespace Halvik::Online::Profile {

struct Data {
    std::string username;
    /// The key that transfers the account. Never log it.
    std::string password;
    std::string nickname;
    std::string status;
    std::string avatar;
    HALVIK_RECORD(Data, username, password, nickname, status, avatar)
};

} // namespace Halvik::Online::Profile

namespace Halvik::Online::League {

struct LeagueInfo {
    /// Of the season, in Unix seconds.
    std::int64_t start_time = 0;
    int duration = 0;
    int score = 0;
    int rank = 0;
    // The result of the last season, until it is claimed.
    int end_score = 0;
    int end_rank = 0;
    HALVIK_RECORD(LeagueInfo, start_time, duration, score, rank, end_score, end_rank)
};

/// One row of a leaderboard.
struct Profile {
    std::string username;
    std::string nickname;
    std::string status;
    std::string avatar;
    int score = 0;
    int rank = 0;
    HALVIK_RECORD(Profile, username, nickname, status, avatar, score, rank)
};

struct Leaderboard {
    /// The podium of the last season.
    std::vector<Profile> last;
    std::vector<Profile> top100;
    /// The player's neighbours.
    std::vector<Profile> current;
    /// The best within the range that was asked for.
    std::vector<Profile> total;
    HALVIK_RECORD(Leaderboard, last, top100, current, total)
};

} // namespace Halvik::Online::League

namespace Halvik::Online::Social {

/// The views and likes of one car.
struct AssetData {
    int TotalViews() const { return TruncateToInt(static_cast<double>(views) + ViewChange()); }
    int TotalLikes() const { return likes; }
    int ViewChange() const { return myView ? 1 : 0; }
    int LikeChange() const { return myLike == wasLiked ? 0 : myLike ? 1 : -1; }

    /// One character, then the car's id.
    std::string asset;
    int asset_id = 0;
    int views = 0;
    int likes = 0;

    // What the asking player did before, and does now. The server does not send these.
    bool wasViewd = false;
    bool wasLiked = false;
    bool myView = false;
    bool myLike = false;

    HALVIK_RECORD(AssetData, asset, asset_id, views, likes)
};

/// The asking player's own mark on a car that they have viewed.
struct LikeData {
    std::string asset;
    int asset_id = 0;
    int liked = 0;
    HALVIK_RECORD(LikeData, asset, asset_id, liked)
};

struct PublicData {
    std::string data;
    std::vector<AssetData> assets;
    std::vector<LikeData> likes;
    HALVIK_RECORD(PublicData, data, assets, likes)
};

struct Data {
    /// The compressed public profile.
    std::string data;
    std::vector<AssetData> assets;
};

struct Change {
    int asset_id = 0;
    int view = 0;
    int like = 0;
    HALVIK_RECORD(Change, asset_id, view, like)
};

} // namespace Halvik::Online::Social

namespace Halvik::Online::Friends {

struct Friendship {
    std::string id;
    std::string username;
    std::string nickname;
    std::string status;
    std::string avatar;
    std::string level;
    std::string data;
    HALVIK_RECORD(Friendship, id, username, nickname, status, avatar, level, data)
};

} // namespace Halvik::Online::Friends

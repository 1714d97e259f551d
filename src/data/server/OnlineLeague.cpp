/*
 * Packs the league operations into JSON bodies and sends them by DownloadData when the answer
 * matters, or by Post when only success does. The body types build on PostName, since every
 * operation here names its league. A score also carries a hash, made from the same values as the
 * body and a salt.
 */
#include "BuildSettings.h"
#include "data/server/OnlineCall.h"
#include "engine/base/Digest.h"

namespace Halvik::Online::League {
namespace {

struct PostName {
    std::string name;
    HALVIK_RECORD(PostName, name)
};

// As an aggregate with a base, it takes the name in inner braces, ahead of the range.
struct PostRange : PostName {
    int min_score = 0;
    int max_score = 0;
    HALVIK_FIELDS(PostRange, PostName, min_score, max_score)
};

struct PostScore : PostName {
    int score = 0;
    int value = 0;
    std::string hash;
    HALVIK_FIELDS(PostScore, PostName, score, value, hash)
};

// The template picks its arguments by name, so it alone decides their order in the hashed text.
// fmt::runtime puts off its check until the call, where a template that names an unknown argument
// throws.
std::string HashOf(std::string_view name, int score, int value, std::string_view salt)
{
    return Digest::ToHex(
        Digest::Md5(fmt::format(fmt::runtime(BuildSettings::ScoreHashTemplate), fmt::arg("score", score),
                                fmt::arg("value", value), fmt::arg("name", name), fmt::arg("salt", salt))));
}

} // namespace

void GetInfo(std::string name, Callback<LeagueInfo> callback)
{
    DownloadData({"league-get-info.php", ToJson(PostName{std::move(name)})}, std::move(callback));
}

void GetLeaderboard(std::string name, int minScore, int maxScore, Callback<Leaderboard> callback)
{
    const PostRange body{{std::move(name)}, minScore, maxScore};
    DownloadData({"league-get-leaderboard.php", ToJson(body)}, std::move(callback));
}

void SetScore(std::string name, int score, int value, std::string_view salt, Callback<int> callback)
{
    // Must come before the body, which moves the name away. The salt goes into the hash but not
    // into the body, and is not needed after this call returns.
    std::string hash = HashOf(name, score, value, salt);
    const PostScore body{{std::move(name)}, score, value, std::move(hash)};
    DownloadData({"league-set-score.php", ToJson(body)}, std::move(callback));
}

void SetRewarded(std::string name, Outcome callback)
{
    Post({"league-set-rewarded.php", ToJson(PostName{std::move(name)})}, std::move(callback));
}

} // namespace Halvik::Online::League

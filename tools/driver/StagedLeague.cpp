/*
 * Builds a league of made-up rivals around the player and hands it out in answer to web requests.
 * The constructor fills the records and then installs Answer as the interceptor, which the
 * destructor takes out again. Replies are built from the public fields at the time of each
 * request, so a change to them shows in the next reply.
 */
#include "driver/StagedLeague.h"

#include "core/helpers/Utilities.h"
#include "data/account/Account.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "garage/timers/TimerManager.h"

namespace {

constexpr int PlayerCount = 12;
constexpr int OwnRank = 4;

Halvik::Online::League::Profile RowAt(int rank)
{
    const bool isOwn = rank == OwnRank;
    return {.username = isOwn ? Account::Username() : "driver" + std::to_string(rank),
            .nickname = isOwn ? Profile::Name() : GlobalFactory::GetPlayerName(rank),
            .avatar = std::to_string(rank % 10),
            .score = 2'100 - 65 * rank,
            .rank = rank};
}

WebReply Accepted(const std::string& json)
{
    // The JSON is pasted in as it stands, so a reply without data passes null rather than an empty
    // text.
    return {.status = 200, .body = R"({"msg": "ok", "data": )" + json + "}"};
}

} // namespace

StagedLeague::StagedLeague()
{
    // Began about 2.3 days ago, which leaves about 4.7 of its seven days.
    info = {.start_time = TimerManager::ServerSeconds() - 200'000,
            .duration = 7 * TimerManager::SecondsPerDay,
            .score = RowAt(OwnRank).score,
            .rank = OwnRank};
    for (int rank = 1; rank <= PlayerCount; ++rank)
        board.top100.push_back(RowAt(rank));
    board.current = board.total = board.top100;
    board.last = {RowAt(5), RowAt(1), RowAt(9)};

    for (const int racerId : {420, 140, 320})
        garage.rp.push_back(RacerFactory::Racer::CreateRandomRacerProfile(racerId, 3'000, nullptr));
    garage.SetSelectedRacer(320);
    marks.assets = {{.asset = "r320", .views = 1'280, .likes = 96}};
    Web::Intercept([this](const WebRequest& request) { return Answer(request); });
}

StagedLeague::~StagedLeague()
{
    Web::Intercept({});
}

std::vector<std::string> StagedLeague::Requests(const std::string& operation) const
{
    std::vector<std::string> bodies;
    for (const auto& [asked, body] : requests)
        if (asked == operation)
            bodies.push_back(body);
    return bodies;
}

std::optional<WebReply> StagedLeague::Answer(const WebRequest& request)
{
    const std::string path = request.url.substr(0, request.url.find('?'));
    // Turns league/social-set.php?id=7 into social-set.php. Without a slash, npos plus one is 0
    // and the whole path stays.
    const std::string operation = path.substr(path.rfind('/') + 1);
    // Noted before an answer is chosen, so requests that fail or go on to the server are listed
    // too.
    requests.emplace_back(operation, request.body.value_or(""));
    if (unreachable.contains(operation))
        return WebReply{.failure = WebReply::Failure::Connection};
    if (operation == "league-get-info.php")
        return Accepted(ToJson(info));
    if (operation == "league-get-leaderboard.php")
        return Accepted(ToJson(board));
    if (operation == "social-get-public.php") {
        marks.data = Halvik::Utilities::CompressString(ToJson(garage));
        return Accepted(ToJson(marks));
    }
    if (operation == "league-set-rewarded.php" || operation == "social-set.php")
        return Accepted("null");
    return std::nullopt;
}

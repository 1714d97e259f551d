// Posts damaged bodies to the game server's endpoints as a player who is logged in. The first byte picks a valid
// request, and each following pair of bytes overwrites one of its characters, so that most inputs get past the parser.

#include "BuildSettings.h"
#include "server/game/api/Api.h"
#include "server/game/api/ScoreHash.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

namespace {

using namespace GameServer;

constexpr UnixSeconds Now = 1'800'000'000;

// One target serves the whole run, so accounts and whatever the requests store carry over from one
// input to the next.
class Target {
public:
    Target()
    {
        std::filesystem::create_directories(folder);
        AddRequests();
        // The Store inside AddRequests is gone by now, so the api does not share the folder with
        // it. That is why api is an optional and not built with the other members.
        api.emplace(folder);
    }

    ~Target()
    {
        // The api goes first, so that it no longer uses the folder when that is removed.
        api.reset();
        std::filesystem::remove_all(folder);
    }

    void Post(const std::uint8_t* bytes, size_t size)
    {
        // A copy, so that the damage of one input does not reach the next.
        HttpRequest request = requests[bytes[0] % requests.size()];
        std::string& body = *request.body;
        // The position wraps: in a body of 40 characters, byte 45 overwrites character 5. The
        // length never changes, a last byte without a partner is ignored, and only the first 256
        // characters can be hit.
        for (size_t index = 1; index + 1 < size; index += 2)
            body[bytes[index] % body.size()] = static_cast<char>(bytes[index + 1]);
        if (!api->Answer(request, Now))
            std::abort();
    }

private:
    void AddRequests()
    {
        Store store{folder};
        const std::string device(32, 'A');
        const std::string token = store.accounts.Login(device).value();
        // A second account, so that the requests which name a player name one who exists.
        const std::string other =
            store.accounts.ProfileOf(*store.accounts.FindByToken(store.accounts.Login("other").value())).username;
        const auto add = [&](const std::string& endpoint, const std::string& members) {
            requests.push_back({"/" + endpoint + ".php", "{" + members + "}", token});
        };
        const std::string named = fmt::format(R"("username":"{}")", other);
        add("login", fmt::format(R"("game_id":"{}","device_id":"{}")", BuildSettings::GameId, device));
        add("transfer", named + R"(,"password":"0000000000")");
        add("profile-set-nickname", R"("nickname":"\u0622 racer")");
        add("profile-set-avatar", R"("avatar":"2147483647")");
        add("data-set", R"("gems":2147483647,"golds":-2147483648,"private_data":"abc","public_data":null)");
        add("league-get-leaderboard", R"("name":"total","min_score":-2147483648,"max_score":2147483647)");
        // The hash is made from the same score, value and name as the body, so the undamaged
        // request carries a matching one.
        add("league-set-score",
            fmt::format(R"("name":"total","score":1000,"value":100,"hash":"{}")", ScoreHash(1000, 100, "total")));
        add("social-set", named + R"(,"changes":[{"asset_id":25,"view":1,"like":-1}])");
        add("social-get-public", named);
        add("friends-add", named);
        add("friends-post-data", named + R"(,"data":"gift")");
        // The same endpoint a second time, with an id in place of a name and data.
        add("friends-post-data", R"("id":1)");
    }

    // The process id keeps fuzzers that run side by side out of each other's folder.
    std::string folder = std::filesystem::temp_directory_path() / fmt::format("outpace-fuzz-{}", getpid());
    std::vector<HttpRequest> requests;
    std::optional<Api> api;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, size_t size)
{
    static Target target;
    if (size > 0)
        target.Post(bytes, size);
    return 0;
}

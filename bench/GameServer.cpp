// How long the game server takes to answer over loopback when it holds 100,000 accounts, all of them in the league.
// The aim is 20 ms at the 99th percentile.

#include "BuildSettings.h"
#include "server/Server.h"
#include "server/game/store/Store.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include <filesystem>

namespace {

constexpr int AccountCount = 100'000;
constexpr int RequestCount = 2000;
constexpr int AccountStride = 7919; // A prime, which spreads the callers over the whole table.

std::string DeviceId(int device)
{
    return fmt::format("{:032X}", device);
}

/// A full server in a temporary folder.
class Population {
public:
    Population()
    {
        std::filesystem::create_directories(folder);
        Fill();
        server.emplace(Server::Options{.dataFolder = folder});
    }

    ~Population()
    {
        server.reset();
        std::filesystem::remove_all(folder);
    }

    /// From an address of the account's own, as players are at many.
    bool Post(int account, const char* path, const std::string& body) const
    {
        httplib::Client client{HostAndPort::Loopback, server->Http().port};
        client.set_interface(fmt::format("127.1.{}.{}", account / 250 % 250, account % 250 + 1));
        client.set_tcp_nodelay(true);
        const auto reply = client.Post(path, {{"token", tokens[account]}}, body, "application/json");
        return reply && reply->body.starts_with(R"({"msg":"ok")");
    }

private:
    /// Half of the players stay tied at the starting score, which is the hard case for a rank.
    void Fill()
    {
        GameServer::Store store{folder};
        auto transaction = store.database.Begin();
        store.league.Advance(std::time(nullptr));
        std::minstd_rand random{1};
        for (int device = 0; device < AccountCount; ++device) {
            tokens.push_back(store.accounts.Login(DeviceId(device)).value());
            const int gain = device % 2 == 0 ? 0 : static_cast<int>(random() % 8000) - 500;
            store.league.AddScore(*store.accounts.FindByToken(tokens.back()), GameServer::League::StartScore, gain);
        }
        transaction.commit();
    }

    std::string folder = std::filesystem::temp_directory_path() / fmt::format("outpace-bench-{}", getpid());
    std::vector<std::string> tokens;
    std::optional<Server> server;
};

std::string KnownDevice(int account)
{
    return fmt::format(R"({{"game_id":"{}","device_id":"{}"}})", BuildSettings::GameId, DeviceId(account));
}

std::string NewDevice(int account)
{
    return KnownDevice(AccountCount + account);
}

std::string LeagueName(int)
{
    return R"({"name":"total"})";
}

std::string LowestLeague(int)
{
    return R"({"name":"total","min_score":0,"max_score":1000})";
}

void Request(benchmark::State& state, const char* path, std::string (*bodyFor)(int account))
{
    static const Population population;
    std::vector<double> milliseconds;
    int account = 0;
    for ([[maybe_unused]] auto step : state) {
        account = (account + AccountStride) % AccountCount;
        const auto start = std::chrono::steady_clock::now();
        if (!population.Post(account, path, bodyFor(account)))
            return state.SkipWithError("the request failed");
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count());
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

void Configure(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(RequestCount)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Request, Login, "/login.php", KnownDevice)->Apply(Configure);
BENCHMARK_CAPTURE(Request, FirstLogin, "/login.php", NewDevice)->Apply(Configure);
BENCHMARK_CAPTURE(Request, LeagueInfo, "/league-get-info.php", LeagueName)->Apply(Configure);
BENCHMARK_CAPTURE(Request, Leaderboard, "/league-get-leaderboard.php", LowestLeague)->Apply(Configure);

} // namespace

BENCHMARK_MAIN();

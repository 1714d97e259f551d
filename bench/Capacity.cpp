// How many players and racers one server holds on 8 cores, over loopback. The server's threads run on the first eight
// cores and the simulated callers on the others. Players call with the game's own mix: a login when they start to play,
// a save every 20 s, a league post with a leaderboard every 90 s and a look at their profile every minute or so, each
// on a connection of its own. Racers sit in rooms of four and send their line 20 times a second to the three others.
// Each step runs both loads at once for a while. A count is held while the HTTP 99th percentile, counted from when a
// call was due, stays under 50 ms with every call answered "ok", and while no room datagram is lost. Each count doubles
// until it fails, then halves the distance between the largest held and the smallest failed.

#include "BuildSettings.h"
#include "RoomClient.h"
#include "server/Server.h"
#include "server/game/api/ScoreHash.h"
#include "server/game/store/Store.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <thread>

using namespace Bench;
using namespace std::chrono;

namespace {

constexpr int ServerCores = 8;
constexpr int FirstPlayers = 500;
constexpr int MostPlayers = 32'000;
constexpr int FirstRacers = 400;
constexpr int StepCount = 8;
constexpr auto StepLength = 15s;
constexpr double HttpAimMs = 50;
constexpr int HttpCallers = 64;
constexpr int RacerThreads = 6;
constexpr int RoomsAStep = 1'000'000;
/// A few households behind one address each, as a router shares it.
constexpr int PlayersPerAddress = 16;
constexpr int RacersPerAddress = 4;
constexpr size_t SaveBytes = 8 << 10;
constexpr size_t PublicBytes = 1 << 10;

/// The ways in which a player calls, every so many seconds.
enum class Call { Login, Save, League, Profile };
struct Habit {
    Call call;
    seconds period;
};
constexpr Habit Habits[] = {{Call::Login, 600s}, {Call::Save, 20s}, {Call::League, 90s}, {Call::Profile, 60s}};

void RunOn(int firstCore, int endCore)
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    for (int core = firstCore; core < endCore; ++core)
        CPU_SET(core, &cores);
    sched_setaffinity(0, sizeof cores, &cores);
}

/// The callers keep off the server's cores when the machine has others.
void RunAsCaller()
{
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    RunOn(cores > ServerCores ? ServerCores : 0, cores);
}

std::string Address(int group, int index)
{
    return fmt::format("127.{}.{}.{}", group, 1 + index / 250 % 250, 1 + index % 250);
}

std::string DeviceId(int player)
{
    return fmt::format("{:032X}", player);
}

/// One request on a connection of its own from `from`, a GET without a body; the answer's body, or nothing.
std::optional<std::string> Request(const std::string& from, std::uint16_t port, const std::string& path,
                                   const std::string& token, const std::optional<std::string>& body)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const std::string request =
        body ? fmt::format("POST /{} HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: {}\r\nContent-Type: application/json\r\n"
                           "Content-Length: {}\r\n\r\n{}",
                           path, token, body->size(), *body)
             : fmt::format("GET /{} HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: {}\r\n\r\n", path, token);
    std::string reply;
    if (bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
        connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 &&
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char bytes[16 << 10];
        for (pollfd ready{socket, POLLIN, 0}; poll(&ready, 1, 10'000) > 0;) {
            const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
            if (count <= 0)
                break;
            reply.append(bytes, static_cast<size_t>(count));
        }
    }
    close(socket);
    const size_t head = reply.find("\r\n\r\n");
    if (head == std::string::npos)
        return std::nullopt;
    return reply.substr(head + 4);
}

struct Player {
    std::string device;
    std::string token;
    std::string address;
    int score = 1000;
};

struct Due {
    duration<double> at;
    int player;
    Call call;
};

/// Every player with an account, made straight in the store before the server starts.
class Players {
public:
    explicit Players(int count)
    {
        std::filesystem::create_directories(folder);
        GameServer::Store store{folder};
        auto transaction = store.database.Begin();
        store.league.Advance(std::time(nullptr));
        for (int index = 0; index < count; ++index) {
            Player& player = players.emplace_back();
            player.device = DeviceId(index);
            player.token = store.accounts.Login(player.device).value();
            player.address = Address(1, index / PlayersPerAddress);
            store.league.AddScore(*store.accounts.FindByToken(player.token), GameServer::League::StartScore, 0);
        }
        transaction.commit();
    }

    ~Players() { std::filesystem::remove_all(folder); }

    const std::string folder = std::filesystem::temp_directory_path() / fmt::format("outpace-capacity-{}", getpid());
    std::deque<Player> players;
};

/// When in its period each player follows each habit. The phases hold from step to step, so that the calls come at
/// their steady rate from the start, and one player's league posts stay as far apart as races are: the server refuses a
/// score that rises faster.
using Phases = std::vector<std::array<duration<double>, std::size(Habits)>>;

Phases PhasesOf(int playerCount)
{
    std::minstd_rand random{1};
    Phases phases(static_cast<size_t>(playerCount));
    for (auto& player : phases)
        for (size_t habit = 0; habit < player.size(); ++habit)
            player[habit] = Habits[habit].period * std::uniform_real_distribution{}(random);
    return phases;
}

/// The calls of a step that begins `from` into the run, timed from the step's start.
std::vector<Due> Schedule(const Phases& phases, int playerCount, duration<double> from)
{
    std::vector<Due> schedule;
    for (int player = 0; player < playerCount; ++player) {
        for (size_t habit = 0; habit < std::size(Habits); ++habit) {
            const duration<double> period = Habits[habit].period;
            const duration<double> phase = phases[static_cast<size_t>(player)][habit];
            for (auto at = phase + period * std::ceil(std::max((from - phase) / period, 0.0)); at < from + StepLength;
                 at += period)
                schedule.push_back({at - from, player, Habits[habit].call});
        }
    }
    std::ranges::sort(schedule, {}, &Due::at);
    return schedule;
}

bool Perform(Player& player, Call call, std::uint16_t port)
{
    const auto ask = [&](const char* path, const std::optional<std::string>& body) {
        const auto reply = Request(player.address, port, path, player.token, body);
        return reply && reply->starts_with(R"({"msg":"ok")") ? reply : std::nullopt;
    };
    switch (call) {
    case Call::Login:
        return ask("login.php",
                   fmt::format(R"({{"game_id":"{}","device_id":"{}"}})", BuildSettings::GameId, player.device))
            .has_value();
    case Call::Save:
        return ask("data-set.php", fmt::format(R"({{"gems":5,"golds":70,"private_data":"{}","public_data":"{}"}})",
                                               std::string(SaveBytes, 'p'), std::string(PublicBytes, 'q')))
            .has_value();
    case Call::League: {
        constexpr int Gain = 10;
        const auto posted = ask("league-set-score.php",
                                fmt::format(R"({{"name":"total","score":{},"value":{},"hash":"{}"}})", player.score,
                                            Gain, GameServer::ScoreHash(player.score, Gain, "total")));
        if (!posted)
            return false;
        player.score += Gain;
        return ask("league-get-leaderboard.php", R"({"name":"total","min_score":0,"max_score":999999})").has_value();
    }
    case Call::Profile:
        return ask("profile-get.php", std::nullopt).has_value();
    }
    return false;
}

struct HttpResult {
    double p99Ms = 0;
    int failed = 0;
    bool Held() const { return failed == 0 && p99Ms < HttpAimMs; }
};

HttpResult RunPlayers(std::deque<Player>& players, const Phases& phases, int count, duration<double> from,
                      std::uint16_t port)
{
    const std::vector<Due> schedule = Schedule(phases, count, from);
    std::atomic<size_t> next = 0;
    std::atomic<int> failed = 0;
    std::vector<std::vector<double>> delays(HttpCallers);
    const auto start = steady_clock::now();
    {
        std::vector<std::jthread> callers;
        for (int caller = 0; caller < HttpCallers; ++caller) {
            callers.emplace_back([&, caller] {
                RunAsCaller();
                for (size_t index = next++; index < schedule.size(); index = next++) {
                    const Due& due = schedule[index];
                    const auto dueAt = start + duration_cast<steady_clock::duration>(due.at);
                    std::this_thread::sleep_until(dueAt);
                    if (!Perform(players[static_cast<size_t>(due.player)], due.call, port))
                        ++failed;
                    delays[static_cast<size_t>(caller)].push_back(
                        duration<double, std::milli>(steady_clock::now() - dueAt).count());
                }
            });
        }
    }
    std::vector<double> all;
    for (const auto& some : delays)
        all.insert(all.end(), some.begin(), some.end());
    std::ranges::sort(all);
    return {all.empty() ? 0 : all[all.size() * 99 / 100], failed.load()};
}

/// Datagrams that the system dropped, for any socket, because its queue was full.
int64_t ReceiveQueueOverflows()
{
    std::ifstream counters{"/proc/net/snmp"};
    std::string names, values;
    while (std::getline(counters, names) && std::getline(counters, values)) {
        if (!names.starts_with("Udp:"))
            continue;
        std::istringstream nameWords{names}, valueWords{values};
        for (std::string name, value; nameWords >> name && valueWords >> value;)
            if (name == "RcvbufErrors")
                return std::stoll(value);
    }
    return 0;
}

/// Racers in full rooms, each thread playing a share of the rooms. Each step matches in rooms of its own from
/// `firstRoom` on, so that no racer joins a room of the step before.
int64_t RunRacers(int count, int firstRoom, std::uint16_t port)
{
    std::vector<std::deque<Client>> shares(RacerThreads);
    for (int racer = 0; racer < count; ++racer)
        shares[static_cast<size_t>(racer / RoomSize % RacerThreads)].emplace_back(
            port, firstRoom + racer / RoomSize, racer % RoomSize == 0, Address(2, racer / RacersPerAddress));
    std::atomic<int64_t> received = 0;
    {
        std::vector<std::jthread> threads;
        for (auto& share : shares) {
            threads.emplace_back([&share, &received] {
                RunAsCaller();
                if (share.empty())
                    return;
                const nanoseconds turn = nanoseconds(seconds(1)) / MessagesPerSecond / share.size();
                const int rounds = static_cast<int>(duration_cast<seconds>(StepLength).count()) * MessagesPerSecond;
                std::vector<nanoseconds> delays;
                auto next = steady_clock::now();
                for (int round = 0; round < rounds; ++round) {
                    for (Client& client : share) {
                        std::this_thread::sleep_until(next += turn);
                        client.SendMovement();
                        client.CollectDelays(delays);
                    }
                }
                std::this_thread::sleep_for(200ms);
                for (Client& client : share)
                    client.CollectDelays(delays);
                received += static_cast<int64_t>(delays.size());
            });
        }
    }
    const int64_t expected =
        int64_t{count} * (RoomSize - 1) * MessagesPerSecond * duration_cast<seconds>(StepLength).count();
    return expected - received.load();
}

/// The largest count that holds, found in steps.
class Search {
public:
    Search(int first, int most) : next{first}, most{most} {}

    /// The count of the next step; the largest held once the search has ended.
    int Next() const { return Done() ? held : next; }

    void Tell(bool holds)
    {
        if (Done())
            return;
        (holds ? held : failed) = next;
        next = failed ? (held + failed) / 2 : std::min(held * 2, most);
    }

    bool Done() const { return held == most || (failed && failed - held <= held / Precision); }

    int held = 0;
    int failed = 0;

private:
    static constexpr int Precision = 10;

    int next;
    int most;
};

void Capacity(benchmark::State& state)
{
    Players population{MostPlayers};
    RunOn(0, std::min<int>(ServerCores, static_cast<int>(std::thread::hardware_concurrency())));
    const Server server{Server::Options{.dataFolder = population.folder}};
    RunAsCaller();
    const Phases phases = PhasesOf(MostPlayers);

    // A count whose search has ended stays at the largest held, as the load beside the other's next steps.
    Search players{FirstPlayers, MostPlayers};
    Search racers{FirstRacers, std::numeric_limits<int>::max()};
    double heldP99 = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (int step = 0; step < StepCount && !(players.Done() && racers.Done()); ++step) {
            HttpResult http;
            int64_t lost = 0;
            const int64_t overflowsBefore = ReceiveQueueOverflows();
            {
                std::jthread rooms{[&] { lost = RunRacers(racers.Next(), step * RoomsAStep, server.Rooms().port); }};
                http = RunPlayers(population.players, phases, players.Next(), step * StepLength, server.Http().port);
            }
            fmt::print(stderr, "{} players: p99 {:.1f} ms, {} failed; {} racers: {} lost, {} queue overflows\n",
                       players.Next(), http.p99Ms, http.failed, racers.Next(), lost,
                       ReceiveQueueOverflows() - overflowsBefore);
            if (!players.Done() && http.Held())
                heldP99 = http.p99Ms;
            players.Tell(http.Held());
            racers.Tell(lost == 0);
        }
    }
    state.counters["players"] = players.held;
    state.counters["players_failed"] = players.failed;
    state.counters["players_p99_ms"] = heldP99;
    state.counters["racers"] = racers.held;
    state.counters["racers_failed"] = racers.failed;
    state.counters["server_cores"] = ServerCores;
}

BENCHMARK(Capacity)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();

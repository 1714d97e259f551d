// The room server under load, on loopback: 1,000 clients in 250 rooms each send 20 messages a second to the three
// others. The delay of a relay runs from just before its send to its arrival in the receiver's socket, as the kernel
// stamps it, so it does not count how late the one thread that plays all clients gets round to reading.

#include "RoomClient.h"
#include "server/rooms/RoomServer.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <optional>
#include <system_error>
#include <thread>

using namespace Bench;
using namespace std::chrono;

namespace {

constexpr int RoomCount = 250;
constexpr int Seconds = 10;

nanoseconds CpuTime(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return seconds(time.tv_sec) + nanoseconds(time.tv_nsec);
}

nanoseconds ServerCpuTime()
{
    return CpuTime(CLOCK_PROCESS_CPUTIME_ID) - CpuTime(CLOCK_THREAD_CPUTIME_ID);
}

void AllowASocketForEachClient()
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

/// The clients take turns, evenly spread over each twentieth of a second.
std::vector<nanoseconds> Race(std::deque<Client>& clients)
{
    const nanoseconds turn = nanoseconds(seconds(1)) / MessagesPerSecond / clients.size();
    std::vector<nanoseconds> delays;
    auto next = steady_clock::now();
    for (int round = 0; round < Seconds * MessagesPerSecond; ++round) {
        for (Client& client : clients) {
            std::this_thread::sleep_until(next += turn);
            client.SendMovement();
            client.CollectDelays(delays);
        }
    }
    std::this_thread::sleep_for(milliseconds(200));
    for (Client& client : clients)
        client.CollectDelays(delays);
    return delays;
}

void RoomRelay(benchmark::State& state)
{
    AllowASocketForEachClient();
    const RoomServer server("127.0.0.1", 0);
    std::deque<Client> clients;
    // Each racer has a loopback address of its own, as players on the internet have, since the server gives one
    // address only a share of the logins.
    for (int number = 0; number < RoomCount * RoomSize; ++number)
        clients.emplace_back(server.Port(), number / RoomSize, number % RoomSize == 0,
                             fmt::format("127.1.{}.{}", 1 + number / 250, 1 + number % 250));

    std::vector<nanoseconds> delays;
    const nanoseconds cpuBefore = ServerCpuTime();
    for ([[maybe_unused]] auto iteration : state)
        delays = Race(clients);
    state.counters["server_core_share"] = duration<double>(ServerCpuTime() - cpuBefore).count() / Seconds;

    const size_t expected = clients.size() * (RoomSize - 1) * MessagesPerSecond * Seconds;
    state.counters["relays"] = static_cast<double>(delays.size());
    state.counters["lost"] = static_cast<double>(expected - delays.size());
    std::ranges::sort(delays);
    state.counters["p50_ms"] = duration<double, std::milli>(delays.at(delays.size() / 2)).count();
    state.counters["p99_ms"] = duration<double, std::milli>(delays.at(delays.size() * 99 / 100)).count();
}

BENCHMARK(RoomRelay)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();

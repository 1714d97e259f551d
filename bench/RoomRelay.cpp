// The room server under load, on loopback: 1,000 clients in 250 rooms each send 20 messages a second to the three
// others. The delay of a relay runs from just before its send to its arrival in the receiver's socket, as the kernel
// stamps it, so it does not count how late the one thread that plays all clients gets round to reading.

#include "realtime/wire/BufferReader.h"
#include "realtime/wire/BufferWriter.h"
#include "realtime/wire/Matchmaking.h"
#include "realtime/wire/Protocol.h"
#include "server/rooms/RoomServer.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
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

using namespace Halvik::Realtime;
using namespace std::chrono;

namespace {

constexpr int RoomCount = 250;
constexpr int RoomSize = 4;
constexpr int MessagesPerSecond = 20;
constexpr int Seconds = 10;
constexpr uint8_t MovementEvent = 4;
constexpr uint32_t FirstClientAddress = 0x7f010001; // 127.1.0.1

void Require(bool succeeded, const char* what)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), what);
}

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

class Client {
public:
    Client(uint16_t serverPort, int number, int room, bool creates)
    {
        Connect(serverPort, number);
        AppendChecksum(BeginDatagram(writer, MessageType::Login).AppendBytes(DeviceId{}));
        Ask().ReadBytes(credentials);
        if (creates) {
            Begin(MessageType::CreateRoom).AppendByte(RoomSize).AppendByte(60).AppendBytes(RoomPropertyBytes{});
            MatchmakingParams{room}.WriteToBuffer(writer);
        } else {
            MatchmakingRanges{room, room}.WriteToBuffer(Begin(MessageType::Join));
        }
        Ask().ReadBytes(seat);
    }

    ~Client() { close(handle); }

    void SendMovement()
    {
        Begin(MessageType::Unreliable).AppendBytes(seat).AppendSbyte(TargetOthers).AppendByte(1 + sizeof(int64_t));
        writer.AppendByte(MovementEvent).AppendLong(nanoseconds(system_clock::now().time_since_epoch()).count());
        Send();
    }

    void CollectDelays(std::vector<nanoseconds>& delays)
    {
        while (const auto arrival = Receive(MSG_DONTWAIT)) {
            reader.ReadSpan(4); // Type, sender, size and event code.
            delays.push_back(*arrival - nanoseconds(reader.ReadLong()));
        }
    }

private:
    /// Each client has a loopback address of its own, as players on the internet have, since the server gives one
    /// address only a share of the logins.
    void Connect(uint16_t port, int number)
    {
        const int on = 1;
        const timeval patience{.tv_sec = 5};
        const sockaddr_in local{AF_INET, 0, {htonl(FirstClientAddress + static_cast<uint32_t>(number))}};
        Require(bind(handle, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0, "bind");
        const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        Require(connect(handle, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0, "connect");
        Require(setsockopt(handle, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on) == 0, "time stamps");
        Require(setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience) == 0, "time-out");
    }

    BufferWriter& Begin(MessageType type) { return BeginDatagram(writer, type).AppendBytes(credentials); }
    void Send() { Require(send(handle, writer.Bytes().data(), writer.Written().size(), 0) > 0, "send"); }

    BufferReader& Ask()
    {
        Send();
        Require(Receive(0) && reader.ReadSpan(2)[1] == 0, "request");
        return reader;
    }

    /// When the next datagram arrived.
    std::optional<nanoseconds> Receive(int flags)
    {
        iovec data{reader.Storage().data(), reader.Storage().size()};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))]{};
        msghdr message{.msg_iov = &data, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
        const ssize_t size = recvmsg(handle, &message, flags);
        if (size < 0)
            return std::nullopt;
        reader.Reset(reader.Storage().first(static_cast<size_t>(size)));
        Require(CMSG_FIRSTHDR(&message) != nullptr, "time stamp");
        timespec arrival{};
        std::memcpy(&arrival, CMSG_DATA(CMSG_FIRSTHDR(&message)), sizeof arrival);
        return seconds(arrival.tv_sec) + nanoseconds(arrival.tv_nsec);
    }

    int handle = socket(AF_INET, SOCK_DGRAM, 0);
    std::array<uint8_t, 6> credentials{};
    std::array<uint8_t, 3> seat{};
    BufferWriter writer{MaxDatagramSize};
    BufferReader reader{MaxDatagramSize};
};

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
    for (int number = 0; number < RoomCount * RoomSize; ++number)
        clients.emplace_back(server.Port(), number, number / RoomSize, number % RoomSize == 0);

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

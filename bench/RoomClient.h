#pragma once
// A racer of the benchmarks: logs in to a room server over UDP, takes a seat in a room of four, and sends movement as
// the game does.

#include "realtime/wire/BufferReader.h"
#include "realtime/wire/BufferWriter.h"
#include "realtime/wire/Matchmaking.h"
#include "realtime/wire/Protocol.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace Bench {

using namespace Halvik::Realtime;
using namespace std::chrono;

constexpr int RoomSize = 4;
/// The game reports a racer's line every third frame at 60 frames a second.
constexpr int MessagesPerSecond = 20;
constexpr uint8_t MovementEvent = 4;

inline void Require(bool succeeded, const char* what)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), what);
}

class Client {
public:
    /// Sends from the loopback address `from`, or from the one that the system picks when it is empty.
    Client(uint16_t serverPort, int room, bool creates, const std::string& from = {})
    {
        Connect(serverPort, from);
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

    /// Logs out, so that its seat and its place in the server's registry are free for the racers that come after it.
    ~Client()
    {
        AppendChecksum(Begin(MessageType::Logout).AppendBytes(seat));
        send(handle, writer.Bytes().data(), writer.Written().size(), 0);
        close(handle);
    }

    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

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
    void Connect(uint16_t port, const std::string& from)
    {
        const int on = 1;
        if (!from.empty()) {
            sockaddr_in local{.sin_family = AF_INET};
            inet_pton(AF_INET, from.c_str(), &local.sin_addr);
            Require(bind(handle, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0, "bind");
        }
        const timeval patience{.tv_sec = 5};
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

} // namespace Bench

#include "realtime/Datagram.h"
#include "server/rooms/ClientRegistry.h"
#include "server/rooms/RoomServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

using namespace Datagram;

namespace {

constexpr const char* ServerHost = "127.0.0.1";
constexpr const char* AttackerHost = "127.0.1.1";
constexpr const char* HonestHost = "127.0.0.2";
constexpr int QuietMilliseconds = 300;

sockaddr_in At(const char* host, uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    inet_pton(AF_INET, host, &address.sin_addr);
    return address;
}

/// A UDP socket at an address of its own on loopback.
class Peer {
public:
    /// With `sharePort`, another socket may take the same address and port: one that forges its sender does.
    Peer(const char* host, uint16_t port, uint16_t serverPort, bool sharePort = false)
        : socketFd(socket(AF_INET, SOCK_DGRAM, 0)), server(At(ServerHost, serverPort))
    {
        const int yes = 1;
        if (sharePort)
            setsockopt(socketFd, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
        const sockaddr_in local = At(host, port);
        EXPECT_EQ(bind(socketFd, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0) << host;
    }

    ~Peer() { close(socketFd); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    uint16_t Port() const
    {
        sockaddr_in local{};
        socklen_t size = sizeof local;
        getsockname(socketFd, reinterpret_cast<sockaddr*>(&local), &size);
        return ntohs(local.sin_port);
    }

    void Send(const Bytes& datagram) const
    {
        sendto(socketFd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&server),
               sizeof server);
    }

    std::optional<Bytes> Receive(int timeoutMilliseconds) const
    {
        pollfd waiting{socketFd, POLLIN, 0};
        if (poll(&waiting, 1, timeoutMilliseconds) != 1)
            return std::nullopt;
        Bytes datagram(2048);
        const ssize_t size = recv(socketFd, datagram.data(), datagram.size(), 0);
        datagram.resize(static_cast<size_t>(std::max<ssize_t>(size, 0)));
        return datagram;
    }

    /// Logs in as a client would, repeating the request every 0.2 s for 5 s, and answers the login's reply.
    std::optional<Bytes> LogIn(const Bytes& device) const
    {
        for (int attempt = 0; attempt < 25; ++attempt) {
            Send(Signed(Of(10, device)));
            for (auto answer = Receive(200); answer; answer = Receive(200))
                if (answer->size() > 1 && answer->at(0) == 10)
                    return answer;
        }
        return std::nullopt;
    }

private:
    int socketFd;
    sockaddr_in server;
};

Bytes Device(int number)
{
    return Of(Little(4, number), Bytes(28, 'd'));
}

TEST(RoomAttack, AFloodOfLoginsFromOneAddressLeavesRoomForEveryoneElse)
{
    RoomServer server{ServerHost, 0};
    const Peer attacker{AttackerHost, 0, server.Port()};
    constexpr int Logins = 16384;
    std::vector<Bytes> credentials;
    const auto take = [&](const Bytes& answer) {
        if (answer.size() > 7 && answer[0] == 10 && answer[1] == 0)
            credentials.push_back(Slice(answer, 2, 6));
    };
    for (int device = 0; device < Logins; ++device) {
        attacker.Send(Signed(Of(10, Device(device))));
        while (const auto answer = attacker.Receive(0))
            take(*answer);
    }
    while (const auto answer = attacker.Receive(QuietMilliseconds))
        take(*answer);
    // A login takes a place once heard from.
    int heard = 0;
    const auto count = [&](const Bytes& answer) { heard += answer.size() > 2 && answer[0] == 1 && answer[1] == 0; };
    for (const Bytes& token : credentials) {
        attacker.Send(Of(1, token, 0, 0, 0, Little(8, 1)));
        while (const auto answer = attacker.Receive(0))
            count(*answer);
    }
    while (const auto answer = attacker.Receive(QuietMilliseconds))
        count(*answer);
    EXPECT_GT(heard, 0);
    EXPECT_LE(heard, Rooms::HostLimits{}.clients);

    // Players at other addresses log in at once, each at its first request: more of them than one pace for all admits.
    constexpr int HonestPlayers = 8;
    for (int player = 0; player < HonestPlayers; ++player) {
        const std::string host = fmt::format("127.0.0.{}", 2 + player);
        const Peer honest{host.c_str(), 0, server.Port()};
        honest.Send(Signed(Of(10, Device(Logins + player))));
        const auto answer = honest.Receive(2000);
        ASSERT_TRUE(answer) << host;
        EXPECT_EQ(Slice(*answer, 0, 2), Of(10, 0)) << host;
    }
}

TEST(RoomAttack, ADatagramWithAForgedSenderLogsNobodyOut)
{
    RoomServer server{ServerHost, 0};
    const Peer racer{HonestHost, 0, server.Port(), true};
    const auto login = racer.LogIn(Device(1));
    ASSERT_TRUE(login);
    const Bytes credentials = Slice(*login, 2, 6);
    const Bytes forged = Of(credentials[0] ^ 0x5a, Slice(credentials, 1, 5));
    const auto ping = [&](const Peer& from, const Bytes& token) { from.Send(Of(1, token, 0, 0, 0, Little(8, 77))); };
    {
        const Peer forger{HonestHost, racer.Port(), server.Port(), true};
        ping(forger, forged);
        forger.Send(Of(31, forged, 0, 0, 0));
        forger.Send(Of(40, forged, 0, 0, 0, -2, 1, 5));
        EXPECT_FALSE(forger.Receive(QuietMilliseconds));
        EXPECT_FALSE(racer.Receive(0));
    }
    ping(racer, credentials);
    const auto answer = racer.Receive(5000);
    ASSERT_TRUE(answer);
    EXPECT_EQ(Slice(*answer, 0, 2), Of(1, 0));
}

} // namespace

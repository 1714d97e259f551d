#include "server/game/http/HttpListener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using GameServer::HttpLimits;
using GameServer::HttpListener;
using GameServer::HttpReply;

constexpr auto HonestWait = 2s;
const std::string HonestAddress = "127.0.0.2";
const std::string Ok = R"({"msg":"ok"})";

/// Linux answers for the whole of 127.0.0.0/8, so every attacker gets an address of its own.
std::string AttackerAddress(int attacker)
{
    return "127.0." + std::to_string(1 + attacker / 250) + "." + std::to_string(1 + attacker % 250);
}

/// The threads of this process, the listener's among them.
long ThreadCount()
{
    return std::distance(std::filesystem::directory_iterator{"/proc/self/task"}, std::filesystem::directory_iterator{});
}

/// A TCP connection to loopback from a chosen address.
class Connection {
public:
    Connection(const std::string& from, std::uint16_t port) : socket{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)}
    {
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        connected = bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                    connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    }

    ~Connection() { close(socket); }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Send(std::string_view bytes) const
    {
        return connected && send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
                                static_cast<ssize_t>(bytes.size());
    }

    /// Sends the bytes as fast as the server reads them; false once it stops reading or ends the connection.
    bool Stream(std::string_view bytes, milliseconds wait) const
    {
        for (pollfd ready{socket, POLLOUT, 0}; connected && !bytes.empty();) {
            if (poll(&ready, 1, static_cast<int>(wait.count())) <= 0 || (ready.revents & (POLLERR | POLLHUP)) != 0)
                return false;
            const ssize_t count = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count < 0 && errno != EAGAIN)
                return false;
            bytes.remove_prefix(static_cast<size_t>(std::max<ssize_t>(count, 0)));
        }
        return connected;
    }

    /// Whether the server still holds it: nothing to read and no end.
    bool IsOpen() const
    {
        char byte = 0;
        return connected && recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN;
    }

    /// Everything until the server ends the connection; nothing when it does not end within the wait.
    std::optional<std::string> ReadToEnd(milliseconds wait) const
    {
        const auto deadline = steady_clock::now() + wait;
        std::string text;
        char bytes[4096];
        for (pollfd ready{socket, POLLIN, 0}; connected;) {
            const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
            if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0)
                return std::nullopt;
            const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
            if (count <= 0)
                return text;
            text.append(bytes, static_cast<size_t>(count));
        }
        return std::nullopt;
    }

private:
    int socket;
    bool connected = false;
};

/// The body of the answer to a whole request, when one comes in time.
std::optional<std::string> Ask(const std::string& from, std::uint16_t port, milliseconds wait = HonestWait)
{
    const Connection connection{from, port};
    connection.Send("GET /time.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    auto reply = connection.ReadToEnd(wait);
    if (!reply)
        return reply;
    const size_t body = reply->find("\r\n\r\n");
    return body == std::string::npos ? "" : reply->substr(body + 4);
}

class HttpListenerTest : public testing::Test {
protected:
    /// Each call holds the disk for a few milliseconds, as a transaction does.
    static HttpReply SlowAnswer()
    {
        std::this_thread::sleep_for(3ms);
        return {HttpReply::Ok, "application/json", Ok};
    }

    void Listen(const HttpLimits& limits = {})
    {
        listener.emplace("127.0.0.1", 0, [](const auto&) { return SlowAnswer(); }, limits);
    }

    /// Asks again and again from the honest address while the attack runs its steps, and expects every answer in
    /// time.
    template <typename Step>
    void ExpectHonestCallsServedDuring(seconds length, Step attack)
    {
        int served = 0;
        const auto end = steady_clock::now() + length;
        while (steady_clock::now() < end) {
            attack();
            const auto asked = steady_clock::now();
            const auto reply = Ask(HonestAddress, listener->Port());
            ASSERT_EQ(reply, Ok) << "after " << served << " answers";
            EXPECT_LT(steady_clock::now() - asked, HonestWait);
            ++served;
            std::this_thread::sleep_for(100ms);
        }
    }

    std::optional<HttpListener> listener;
};

TEST_F(HttpListenerTest, ServesHonestCallersWhileHundredsDripTheirHeads)
{
    constexpr int Attackers = 300;
    constexpr auto DripPause = 2s;
    Listen();
    const auto threads = ThreadCount();
    std::vector<std::unique_ptr<Connection>> drips;
    for (int attacker = 0; attacker < Attackers; ++attacker)
        drips.push_back(std::make_unique<Connection>(AttackerAddress(attacker), listener->Port()));
    const std::string head = "GET /time.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(100, 'a');
    size_t sent = 0;
    auto nextDrip = steady_clock::now();

    ExpectHonestCallsServedDuring(12s, [&] {
        if (steady_clock::now() < nextDrip)
            return;
        for (const auto& drip : drips)
            drip->Send(head.substr(sent, 1));
        ++sent;
        nextDrip += DripPause;
    });

    // The attack was held, not refused, and by no thread of its own.
    EXPECT_EQ(std::ranges::count_if(drips, [](const auto& drip) { return drip->IsOpen(); }), Attackers);
    EXPECT_EQ(ThreadCount(), threads);
}

TEST_F(HttpListenerTest, ServesHonestCallersWhileHundredsHoldIdleConnections)
{
    constexpr int Attackers = 300;
    constexpr int ConnectionsEach = 2;
    Listen({.silence = 2s});
    std::vector<std::unique_ptr<Connection>> idle(Attackers * ConnectionsEach);
    int reopened = 0;

    ExpectHonestCallsServedDuring(8s, [&] {
        for (size_t index = 0; index < idle.size(); ++index) {
            if (idle[index] && idle[index]->IsOpen())
                continue;
            reopened += idle[index] != nullptr;
            idle[index] = std::make_unique<Connection>(AttackerAddress(static_cast<int>(index) / ConnectionsEach),
                                                       listener->Port());
        }
    });

    // The silent ones were ended, and came back.
    EXPECT_GE(reopened, static_cast<int>(idle.size()));
}

TEST_F(HttpListenerTest, EndsAConnectionAtItsDeadlineHoweverItTrickles)
{
    Listen({.connectionTime = 1s, .silence = 10s});
    const Connection drip{AttackerAddress(0), listener->Port()};
    const auto opened = steady_clock::now();
    drip.Send("GET /time.php HTTP/1.1\r\n");
    while (drip.Send("X") && drip.IsOpen() && steady_clock::now() - opened < 5s)
        std::this_thread::sleep_for(100ms);

    EXPECT_FALSE(drip.IsOpen());
    EXPECT_LT(steady_clock::now() - opened, 3s);
    EXPECT_EQ(Ask(HonestAddress, listener->Port()), Ok);
}

TEST_F(HttpListenerTest, RefusesWhatIsTooLargeOrEndless)
{
    Listen();
    const std::string tooLarge = std::to_string(HttpListener::MaxBodyBytes + 1);
    std::string manyHeaders;
    while (manyHeaders.size() < 64 << 10)
        manyHeaders += "X-Many: a\r\n";
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", 64 << 10, std::string(64 << 10, ' '));
    const struct {
        const char* name;
        std::string head;
        std::string endless; ///< Repeated after the head for as long as the server reads it.
        std::string status;  ///< Empty when the connection is ended without an answer.
    } cases[] = {
        {"a long path", "GET /" + std::string(100 << 10, 'a'), "", "414"},
        {"an endless header", "GET /time.php HTTP/1.1\r\nX-Long: ", std::string(64 << 10, 'a'), "431"},
        {"endless headers", "GET /time.php HTTP/1.1\r\n", manyHeaders, "431"},
        {"a large declared body", "POST /time.php HTTP/1.1\r\nHost: h\r\nContent-Length: " + tooLarge + "\r\n\r\n",
         std::string(64 << 10, ' '), "413"},
        {"an endless chunked body", "POST /time.php HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n", chunk,
         ""},
        {"another method", "PUT /time.php HTTP/1.1\r\nHost: h\r\n\r\n", "", "405"},
    };
    for (const auto& [name, head, endless, status] : cases) {
        SCOPED_TRACE(name);
        const Connection caller{AttackerAddress(0), listener->Port()};
        const auto opened = steady_clock::now();
        bool reading = caller.Stream(head, HonestWait);
        for (size_t sent = head.size(); reading && !endless.empty() && sent < 16 * HttpListener::MaxBodyBytes;
             sent += endless.size())
            reading = caller.Stream(endless, HonestWait);
        EXPECT_FALSE(reading && !endless.empty()) << "the server read it all";
        const auto reply = caller.ReadToEnd(HonestWait);
        ASSERT_TRUE(reply) << "the connection was left open";
        EXPECT_EQ(reply->substr(0, 12), status.empty() ? "" : "HTTP/1.1 " + status) << *reply;
        EXPECT_LT(steady_clock::now() - opened, 2 * HonestWait);
    }
    EXPECT_EQ(Ask(HonestAddress, listener->Port()), Ok);
}

TEST_F(HttpListenerTest, LimitsTheConnectionsOfOneAddress)
{
    constexpr unsigned PerAddress = 4;
    Listen({.perAddress = PerAddress});
    const std::string crowded = AttackerAddress(0);
    std::vector<std::unique_ptr<Connection>> held;
    for (unsigned count = 0; count < PerAddress; ++count)
        held.push_back(std::make_unique<Connection>(crowded, listener->Port()));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(std::ranges::count_if(held, [](const auto& connection) { return connection->IsOpen(); }), PerAddress);

    EXPECT_EQ(Ask(crowded, listener->Port()), "");
    EXPECT_EQ(Ask(AttackerAddress(1), listener->Port()), Ok);
    held.pop_back();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(Ask(crowded, listener->Port()), Ok);
}

TEST_F(HttpListenerTest, KeepsACallerWaitingWhileAllConnectionsAreTaken)
{
    constexpr unsigned Total = 8;
    Listen({.total = Total});
    std::vector<std::unique_ptr<Connection>> held;
    for (unsigned count = 0; count < Total; ++count)
        held.push_back(std::make_unique<Connection>(AttackerAddress(static_cast<int>(count)), listener->Port()));
    std::this_thread::sleep_for(200ms);
    const Connection waiting{HonestAddress, listener->Port()};
    waiting.Send("GET /time.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(waiting.ReadToEnd(500ms), std::nullopt);

    held.clear();
    const auto reply = waiting.ReadToEnd(HonestWait);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->ends_with(Ok)) << *reply;
}

} // namespace

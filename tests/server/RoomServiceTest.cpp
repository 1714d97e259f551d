#include "server/rooms/RoomService.h"

#include "realtime/Datagram.h"

#include <gtest/gtest.h>

using namespace Datagram;
using namespace std::chrono_literals;

namespace {

/// What the service sent for one datagram, by port.
using Sent = std::map<int, Bytes>;

struct Peer {
    uint16_t port = 0;
    Bytes credentials; ///< Token and id.
};

const Bytes Device(32, 'D');
const Bytes Properties(32, 7);
const Bytes ClaimedSeat = Of(0x77, 0x77, 9);
const Bytes AnyValues = Ints({0, 99, 0, 99, 0, 99, 0, 99});

class RoomServiceTest : public testing::Test, Rooms::Outbox {
protected:
    Sent Deliver(Rooms::Address from, const Bytes& datagram)
    {
        service.Receive(from, datagram, now);
        return std::exchange(sent, {});
    }

    /// Each port stands for a host of its own.
    Sent Deliver(uint16_t port, const Bytes& datagram) { return Deliver({port, port}, datagram); }

    Sent Send(const Peer& peer, int type, const Bytes& fields = {})
    {
        return Deliver(peer.port, Of(type, peer.credentials, ClaimedSeat, fields));
    }

    Bytes LoginAnswer(uint16_t port) { return LoginAnswer({port, port}); }
    Bytes LoginAnswer(Rooms::Address from) { return Deliver(from, Signed(Of(10, Device))).at(from.port); }

    /// Logs in and is heard, as a game does within a second.
    Peer Login()
    {
        ++lastPort;
        const Peer peer{lastPort, Slice(LoginAnswer(lastPort), 2, 6)};
        Ping(peer);
        return peer;
    }

    /// The error of a ping with the credentials of a login's answer.
    int8_t PingError(Rooms::Address from, const Bytes& login)
    {
        return static_cast<int8_t>(
            Deliver(from, Of(1, Slice(login, 2, 6), ClaimedSeat, Little(8, 1))).at(from.port).at(1));
    }

    /// The error of the login, or of the first datagram heard after it.
    int8_t LogInAndBeHeard(Rooms::Address from)
    {
        const Bytes login = LoginAnswer(from);
        if (login.at(1) != 0)
            return static_cast<int8_t>(login.at(1));
        return PingError(from, login);
    }

    Bytes Create(const Peer& peer, int capacity = 4, int joinTimeout = 10)
    {
        const Bytes request = Of(20, peer.credentials, capacity, joinTimeout, Properties, Ints({1, 2, 3, 4}));
        return Deliver(peer.port, request).at(peer.port);
    }

    Bytes Join(const Peer& peer, const Bytes& ranges = AnyValues)
    {
        return Deliver(peer.port, Of(30, peer.credentials, ranges)).at(peer.port);
    }

    std::vector<Peer> FillRoom(int count)
    {
        std::vector<Peer> members{Login()};
        Create(members[0], count);
        while (std::ssize(members) < count)
            Join(members.emplace_back(Login()));
        return members;
    }

    Bytes Ping(const Peer& peer) { return Send(peer, 1, Little(8, 1234)).at(peer.port); }
    bool IsMaster(const Peer& peer) { return Ping(peer).at(18) == 1; }

    Rooms::Instant now = 1'000'000ms;
    Rooms::RoomService service{*this,
                               {.clients = 20,
                                .unheard = 8,
                                .rooms = 2,
                                .silence = 30s,
                                .unheardFor = 10s,
                                .host = {.clients = 6, .loginBurst = 4, .loginInterval = 1s, .unheard = 3}}};

private:
    void Send(Rooms::Address to, std::span<const uint8_t> datagram) override
    {
        EXPECT_TRUE(sent.emplace(to.port, Bytes(datagram.begin(), datagram.end())).second);
    }

    Sent sent;
    uint16_t lastPort = 0;
};

TEST_F(RoomServiceTest, AnswersHaveTheirLayoutsAndRepeatUnchanged)
{
    const Peer host = Login();
    const Peer guest = Login();
    EXPECT_NE(Slice(host.credentials, 0, 4), Slice(guest.credentials, 0, 4));
    EXPECT_EQ(LoginAnswer(host.port), Signed(Of(10, 0, host.credentials, -1, -1, -1)));
    EXPECT_EQ(Ping(host), Of(1, 0, Little(8, 1234), Little(8, now.count()), 0));

    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_EQ(Create(host, 2), Of(20, 0, Little(2, 1), 0, 1));
        EXPECT_EQ(Join(guest), Of(30, 0, Little(2, 1), 1, 0, Properties));
    }
    EXPECT_EQ(LoginAnswer(guest.port), Signed(Of(10, 0, guest.credentials, Little(2, 1), 1)));
    EXPECT_EQ(Send(guest, 31).at(guest.port), Of(31, 0));
    EXPECT_EQ(Send(guest, 31).at(guest.port), Of(31, 0));
    EXPECT_EQ(Deliver(host.port, Signed(Of(11, host.credentials, ClaimedSeat))).at(host.port), Of(11, 0));
    EXPECT_EQ(service.ClientCount(), 1);
    EXPECT_EQ(service.RoomCount(), 0);
}

TEST_F(RoomServiceTest, AJoinNeedsMatchingValuesAFreeSlotAndTime)
{
    const Bytes failed = Of(30, -4);
    Create(Login(), 3, 10);
    const Peer seeker = Login();
    for (const Bytes& ranges : {Ints({2, 9, 2, 2, 3, 3, 4, 4}), Ints({1, 1, -5, 1, 3, 3, 4, 4}),
                                Ints({1, 1, 2, 2, 4, 2, 4, 4}), Ints({1, 1, 2, 2, 3, 3, 5, 5})})
        EXPECT_EQ(Join(seeker, ranges), failed);
    now += 9999ms;
    EXPECT_NE(Join(seeker, Ints({1, 1, 2, 2, 3, 3, 4, 4})), failed);
    now += 1ms;
    EXPECT_EQ(Join(Login()), failed);

    Create(Login(), 200);
    for (int index = 1; index < 16; ++index)
        EXPECT_EQ(Join(Login()).at(4), index);
    EXPECT_EQ(Join(Login()), failed);
}

TEST_F(RoomServiceTest, TheMasterRolePassesOnAndANewcomerGetsAFreshIndex)
{
    const auto members = FillRoom(3);
    EXPECT_FALSE(IsMaster(members[1]));
    Send(members[0], 31);
    EXPECT_FALSE(IsMaster(members[0]));
    EXPECT_TRUE(IsMaster(members[1]));
    EXPECT_FALSE(IsMaster(members[2]));
    EXPECT_EQ(Join(Login()).at(4), 3);
}

TEST_F(RoomServiceTest, RelaysStayInTheRoomAndNameTheirTrueSender)
{
    const auto members = FillRoom(3);
    FillRoom(3);
    const Bytes relay = Of(40, 1, 2, 'h', 'i');
    EXPECT_EQ(Send(members[1], 40, Of(-2, 2, 'h', 'i')), (Sent{{1, relay}, {2, relay}, {3, relay}}));
    EXPECT_EQ(Send(members[1], 40, Of(-1, 2, 'h', 'i')), (Sent{{1, relay}, {3, relay}}));
    EXPECT_EQ(Send(members[1], 40, Of(2, 2, 'h', 'i')), (Sent{{3, relay}}));
    EXPECT_EQ(Send(members[2], 41, Of(0, 77, 235, Bytes(235, 5))), (Sent{{1, Of(41, 2, 77, 235, Bytes(235, 5))}}));
    EXPECT_EQ(Send(members[0], 42, Of(2, 77)), (Sent{{3, Of(42, 0, 77)}}));
    EXPECT_EQ(Send(Login(), 40, Of(-2, 1, 1)), Sent{});
}

TEST_F(RoomServiceTest, NothingMalformedIsRelayed)
{
    const auto members = FillRoom(2);
    const std::pair<int, Bytes> cases[] = {
        {40, Of(1)},          {40, Of(1, 0)},        {40, Of(1, 2, 5)}, {40, Of(1, 1, 5, 5)},
        {40, Of(16, 1, 5)},   {40, Of(-3, 1, 5)},    {40, Of(7, 1, 5)}, {40, Of(1, 236, Bytes(236))},
        {41, Of(1, 9, 2, 5)}, {41, Of(-2, 9, 1, 5)}, {42, Of(1)},       {42, Of(-1, 9)},
        {1, Bytes(7)},        {99, Of(1, 1, 5)}};
    for (const auto& [type, fields] : cases)
        EXPECT_EQ(Send(members[0], type, fields), Sent{}) << type << ' ' << testing::PrintToString(fields);
    EXPECT_EQ(Deliver(1, {}), Sent{});
}

TEST_F(RoomServiceTest, ForgeriesChangeNothingAndOnlyStrangersHearOfThem)
{
    const auto members = FillRoom(2);
    const Bytes& real = members[0].credentials;
    const Peer wrongAddress{50, real};
    const Peer wrongToken{1, Of(real[0] ^ 1, Slice(real, 1, 5))};
    const Peer wrongId{1, Of(Slice(real, 0, 4), Slice(members[1].credentials, 4, 2))};
    EXPECT_EQ(Send(wrongAddress, 40, Of(-2, 1, 5)), (Sent{{50, Of(40, -2, 0)}}));
    EXPECT_EQ(Send(wrongAddress, 31), (Sent{{50, Of(31, -2)}}));
    // The address of a logged-in client may be forged, and an answer would end that client's login.
    const std::pair<int, Bytes> kinds[] = {{1, Bytes(8)}, {11, Bytes(4)}, {31, {}}, {40, Of(-2, 1, 5)}};
    for (const Peer& forger : {wrongToken, wrongId})
        for (const auto& [type, fields] : kinds)
            EXPECT_EQ(Send(forger, type, fields), Sent{}) << type;
    EXPECT_EQ(Send(members[0], 11, Bytes(4)).at(1), Of(11, -1));
    EXPECT_EQ(Deliver(60, Of(10, Device, Bytes(4))).at(60), Of(10, -1));
    EXPECT_TRUE(IsMaster(members[0]));
    EXPECT_EQ(service.ClientCount(), 2);
}

TEST_F(RoomServiceTest, OneAddressHasItsShareOfLoginsAtItsPace)
{
    const auto error = [&](uint16_t port) { return LogInAndBeHeard({7, port}); };
    for (uint16_t port = 100; port < 104; ++port)
        EXPECT_EQ(error(port), 0) << port;
    EXPECT_EQ(error(104), -3);
    EXPECT_EQ(error(100), 0) << "a repeated login costs nothing";
    EXPECT_EQ(LoginAnswer(1).at(1), 0) << "other addresses log in at once";

    now += 1s;
    EXPECT_EQ(error(104), 0);
    EXPECT_EQ(error(105), -3);
    now += 1min;
    EXPECT_EQ(error(105), 0);
    EXPECT_EQ(error(106), -3) << "the address holds its share";
    Deliver({7, 100}, Signed(Of(11, Slice(LoginAnswer({7, 100}), 2, 6), ClaimedSeat)));
    EXPECT_EQ(error(106), 0);

    // An address that has left and rested starts afresh.
    now += 2min;
    service.DropSilentClients(now);
    for (uint16_t port = 200; port < 204; ++port)
        EXPECT_EQ(error(port), 0) << port;
}

TEST_F(RoomServiceTest, LoginsNeverHeardFromHoldNoPlaceNorSpendAnAddresssPace)
{
    // Forged at one address, whose players never see the answers: more than its share, its pace and all the places.
    // It takes the place of its own oldest, and the logins made elsewhere before it stay.
    std::vector<Bytes> elsewhere;
    for (uint32_t host = 3000; host < 3003; ++host)
        elsewhere.push_back(LoginAnswer({host, 1}));
    for (uint16_t port = 100; port < 160; ++port)
        EXPECT_EQ(LoginAnswer({7, port}).at(1), 0);
    EXPECT_EQ(service.ClientCount(), 6);
    for (uint32_t host = 3000; host < 3003; ++host)
        EXPECT_EQ(PingError({host, 1}, elsewhere[host - 3000]), 0) << host;
    // Forged at many, they take the places of the oldest of all.
    for (uint32_t host = 1000; host < 1040; ++host)
        LoginAnswer({host, 1});
    EXPECT_EQ(service.ClientCount(), 11);
    EXPECT_EQ(LogInAndBeHeard({7, 500}), 0) << "a player at the forged address";
    EXPECT_EQ(LogInAndBeHeard({2000, 1}), 0) << "a player elsewhere";

    // A repeat does not keep a forged login, and it goes after a while unheard.
    now += 9s;
    LoginAnswer({1039, 1});
    now += 1s;
    service.DropSilentClients(now);
    EXPECT_EQ(service.ClientCount(), 5);

    // Logins made at once take the address's pace as they are heard: the one beyond it goes, told that there is no
    // room.
    for (uint16_t port = 700; port < 702; ++port)
        EXPECT_EQ(LogInAndBeHeard({8, port}), 0);
    std::vector<Bytes> logins;
    for (uint16_t port = 600; port < 603; ++port)
        logins.push_back(LoginAnswer({8, port}));
    for (uint16_t port = 600; port < 603; ++port)
        EXPECT_EQ(PingError({8, port}, logins[port - 600]), port < 602 ? 0 : -3) << port;
    EXPECT_EQ(service.ClientCount(), 9);
}

TEST_F(RoomServiceTest, LimitsHoldAndSilenceFreesThem)
{
    const auto members = FillRoom(2);
    EXPECT_EQ(Create(Login(), 0), Of(20, -1));
    Create(Login());
    EXPECT_EQ(Create(Login()), Of(20, -3));
    while (service.ClientCount() < 20)
        Login();
    EXPECT_EQ(LoginAnswer(99), Of(10, -3));

    now += 29s;
    Ping(members[1]);
    service.DropSilentClients(now);
    EXPECT_EQ(service.ClientCount(), 20);
    now += 1s;
    service.DropSilentClients(now);
    EXPECT_EQ(service.ClientCount(), 1);
    EXPECT_EQ(service.RoomCount(), 1);
    EXPECT_EQ(Ping(members[0]), Of(1, -2));
    EXPECT_TRUE(IsMaster(members[1]));
}

} // namespace

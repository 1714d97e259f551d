/*
 * Runs the static `Radio` as one player against a simulated network, with other players played by
 * bare messengers. A controlled clock and a hand-driven frame loop make all waiting deterministic,
 * so `Run` decides when datagrams, repeats and timeouts happen. The fixture's handlers collect
 * errors, roster changes and events into lists that the tests compare as a whole.
 */
#include "realtime/Radio.h"

#include "driver/SimulatedNetwork.h"
#include "engine/scene/World.h"
#include "realtime/Datagram.h"
#include "realtime/transport/Messenger.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

using namespace Datagram;
using namespace Halvik::Realtime;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view Server = "192.0.2.7:4000";
const std::string Device(32, 'A');
const Bytes Properties(32, 7);

// The clock moves first, so everything in the frame sees the same new time. Starts run before
// updates, and waiting tasks resume last.
void RunFrame()
{
    Time::Advance(1.0 / 60);
    Time::BeginFrame();
    World::Get().RunStarts();
    World::Get().Run(World::Step::Update);
    Tasks::Resume(Wait::Phase::Update);
}

/// Another player's game, down at the request layer, as `Radio` exists only once in a process.
struct Rival {
    Rival()
    {
        link.TryStart(DeviceId{}, {}, [this](Error, int8_t, BufferReader& reader, uint8_t size) {
            const auto payload = reader.ReadSpan(size);
            heard.emplace_back(payload.begin(), payload.end());
        });
        link.Login({});
    }

    // Goes out as a raw payload, so a test has to put the event code in the first byte itself.
    void Say(const Bytes& payload) { link.SendUnreliable(Target::Other, BufferWriter(256).AppendBytes(payload), 0); }
    int TimesHeard(const Bytes& payload) const { return static_cast<int>(std::ranges::count(heard, payload)); }

    Internal::Messenger link;
    std::vector<Bytes> heard;
};

class RadioTest : public testing::Test {
protected:
    RadioTest()
    {
        Time::UseControlledClock(1'800'000'000'000);
        Radio::CreateInstance();
        Radio::OnError.Add([this](Error error) { errors.push_back(error); });
        Radio::OnPlayerConnected.Add([this](const auto& player) { roster.push_back('+' + player->Name()); });
        Radio::OnPlayerRemoved.Add([this](const auto& player) { roster.push_back('-' + player->Name()); });
        Radio::OnReceived.Add([this](const Shared<NetPlayer>& player, uint8_t code, std::span<const uint8_t> data) {
            sender = player;
            events.push_back(Of(code, Bytes(data.begin(), data.end())));
        });
    }

    // Rivals are updated after the game in every frame, with the same time step, so both ends of a
    // link age equally.
    void Run(float seconds)
    {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrame();
            for (Rival& rival : rivals)
                rival.link.Update(Time::UnscaledDelta());
        }
    }

    void Connect()
    {
        bool connected = false;
        Radio::Connect(Server, Device, [&] { connected = true; });
        Run(1.5f);
        // A failed assertion only leaves this helper; the calling test goes on.
        ASSERT_TRUE(connected);
    }

    void Host(const std::string& name = "Me")
    {
        Connect();
        Radio::CreateRoom(name, 4, 60, Properties, {}, {});
        Run(0.1f);
    }

    // A tenth of a second is enough for the new rival's login on an undisturbed network.
    Rival& AddRival()
    {
        Rival& rival = rivals.emplace_back();
        Run(0.1f);
        return rival;
    }

    // Says its check-in once, after the server has let it in: code 205, the length of the name,
    // then the name.
    Rival& AddGuest(const Bytes& checkin = Of(205, 2, 'B', 'o'))
    {
        Rival& guest = AddRival();
        guest.link.JoinRoom({}, [&](auto...) { guest.Say(checkin); });
        Run(0.1f);
        return guest;
    }

    // Declared before the rivals, so it is built before them and destroyed after them.
    SimulatedNetwork network;
    // A deque leaves its elements in place when it grows at the end. The rivals' callbacks hold
    // `this`, and tests keep the returned references.
    std::deque<Rival> rivals;
    LoggedErrors log;
    std::vector<Error> errors;
    std::vector<std::string> roster;
    std::vector<Bytes> events;
    Shared<NetPlayer> sender;
};

TEST_F(RadioTest, ConnectingGivesTheServerClockAndThePing)
{
    network.conditions.delay = 40ms;
    network.serverClockLead = -1h;
    int connections = 0;
    Radio::Connect(Server, Device, [&] { ++connections; });
    Radio::Connect(Server, Device, [] { ADD_FAILURE() << "A started link connected again"; });
    Run(0.5f);
    // The link counts as connected before the callback runs, so code that needs the clock or the
    // ping has to wait for the callback.
    EXPECT_TRUE(Radio::IsConnected());
    EXPECT_EQ(connections, 0);
    Run(3);
    EXPECT_EQ(connections, 1);
    // 40 ms each way make 80, and waiting for frames adds the rest. The server's time is then
    // expected about half of that, 50 ms, behind its exact clock.
    EXPECT_NEAR(Radio::Ping(), 100, 20);
    EXPECT_NEAR(Radio::ServerTimeMilliseconds(), Time::UtcMilliseconds() - 3'600'000 - 50, 20);
}

TEST_F(RadioTest, EveryFailureToConnectIsReported)
{
    // Three ways to fail: an address that cannot be parsed, a device id that is not 32 characters
    // long, and a network that drops everything. Each is reported exactly once.
    Radio::Connect("nowhere", Device, {});
    Radio::Connect(Server, "short", {});
    network.conditions.loss = 1;
    Radio::Connect(Server, Device, {});
    Run(8);
    EXPECT_EQ(errors, std::vector(3, Error::Disconnected));
}

TEST_F(RadioTest, AJoinerChecksInAndInheritsTheRoom)
{
    int masterChanges = 0;
    Radio::OnMasterChanged.Add([&] { ++masterChanges; });
    Connect();
    Radio::JoinRoom("Me", {}, {});
    Rival& host = AddRival();
    // No room exists yet, so the first attempt fails.
    EXPECT_THAT(errors, ElementsAre(Error::JoinFailed));

    host.link.CreateRoom(4, 60, Properties, {}, {});
    Bytes properties;
    Radio::JoinRoom("Me", {}, [&](int16_t, int8_t, auto bytes) { properties.assign(bytes.begin(), bytes.end()); });
    Run(6);
    EXPECT_EQ(properties, Properties);
    // The host has not replied, so the check-in is repeated, and 20 times is what the six seconds
    // bring.
    EXPECT_EQ(host.TimesHeard(Of(205, 2, 'M', 'e')), 20);
    EXPECT_EQ(host.TimesHeard(Of(201)), 3);

    // The first event comes from a member that has no name yet and is dropped. The first 206 names
    // the host, the second does not rename it, and the last event is delivered.
    for (const Bytes& payload : {Of(4, 1), Of(206, 2, 'A', 'l'), Of(206, 1, 'X'), Of(4, 2)})
        host.Say(payload);
    host.link.LeaveRoom({});
    Run(2.5f);
    // The host is still listed after leaving, so the role of master passes on before a member is
    // removed.
    EXPECT_THAT(roster, ElementsAre("+Me", "+Al"));
    EXPECT_THAT(events, ElementsAre(Of(4, 2)));
    EXPECT_TRUE(Radio::IsMaster());
    EXPECT_EQ(masterChanges, 2);

    Radio::LeaveRoom({});
    Run(0.1f);
    EXPECT_FALSE(Radio::IsJoined());
}

TEST_F(RadioTest, NamesAreMadeSafeInBothDirections)
{
    // The name is 134 bytes long. Shortening it may not leave half a letter, so just the 126
    // single-byte characters go out.
    Host(std::string(126, 'a') + "سلام");
    // States three bytes but carries two, and the next check-in has no length at all. Both are
    // dropped without a logged error.
    Rival& guest = AddGuest(Of(205, 3, 'B', 'o'));
    guest.Say(Of(205));
    // Seven bytes of which only 'B' and 'o' are printable. The newline, the escape, the two-byte
    // control U+0085 and the delete are removed, which leaves "Bo".
    guest.Say(Of(205, 7, 'B', '\n', 0x1B, 0xC2, 0x85, 0x7F, 'o'));
    Run(5);
    EXPECT_THAT(roster, ElementsAre(testing::_, "+Bo"));
    EXPECT_EQ(guest.TimesHeard(Of(206, 126, Bytes(126, 'a'))), 20);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(RadioTest, SendsReachTheirTargets)
{
    Host();
    const Rival& first = AddGuest();
    const Rival& second = AddGuest();
    for (const bool reliable : {false, true}) {
        Radio::Send(1, reliable, BufferWriter(0), Target::All);
        Radio::Send(2, reliable, BufferWriter(0), Target::Other);
        // The host has index 0 and the guests 1 and 2, so this reaches the second guest only.
        Radio::Send(3, reliable, BufferWriter(0), Target::Player, 2);
    }
    Run(1);
    // Only `All` includes the sender itself, once for each kind of delivery. The payload is empty,
    // so the code is all that arrives.
    EXPECT_THAT(events, ElementsAre(Of(1), Of(1)));
    EXPECT_TRUE(sender->IsMine());
    for (const int code : {1, 2, 3}) {
        EXPECT_EQ(first.TimesHeard(Of(code)), code == 3 ? 0 : 2);
        EXPECT_EQ(second.TimesHeard(Of(code)), 2);
    }
}

TEST_F(RadioTest, ASilentMemberTurnsInactiveAndIsRemoved)
{
    Host();
    Rival& guest = AddGuest();
    // Any event will do; it makes the fixture keep the guest's player in `sender`, which stays
    // usable after the removal.
    guest.Say(Of(4));
    Run(6.5f);
    EXPECT_FALSE(sender->IsActive());
    // Code 201 raises no event but counts as a sign of life.
    guest.Say(Of(201));
    Run(1.5f);
    EXPECT_TRUE(sender->IsActive());
    // 1.5 + 28 = 29.5 seconds of silence are still tolerated, whereas 31.5 are not.
    Run(28);
    EXPECT_EQ(Radio::PlayersCount(), 2);
    Run(2);
    EXPECT_THAT(roster, ElementsAre("+Me", "+Bo", "-Bo"));
    EXPECT_EQ(sender->ToString(), "Id:1 IsActive:False IsMine:False");
}

TEST_F(RadioTest, ALostLinkIsReportedOnceAndHeals)
{
    Host();
    network.conditions.loss = 1;
    // Thirteen seconds without any traffic are not yet reported as a loss.
    Run(13);
    EXPECT_THAT(errors, IsEmpty());
    Run(20);
    EXPECT_FALSE(Radio::IsConnected());
    network.conditions.loss = 0;
    Run(3);
    // The link came back without another call to `Connect`, and the single error below shows that
    // the outage was not reported again and again.
    EXPECT_TRUE(Radio::IsConnected());
    EXPECT_THAT(errors, ElementsAre(Error::Disconnected));
}

TEST_F(RadioTest, NothingRefillsASlotAfterDisconnect)
{
    Host();
    Rival& guest = AddGuest();
    Radio::OnReceived.Add([](auto...) { Radio::Disconnect(); });
    // Both are sent in the same frame. The handler disconnects on the first, so the check-in
    // behind it must not put a player into the emptied slot.
    guest.Say(Of(4));
    guest.Say(Of(205, 1, 'X'));
    Run(1.5f);
    EXPECT_THAT(roster, ElementsAre("+Me", "+Bo", "-Me", "-Bo"));
    // The guest is the one client left, so the server was told of the departure.
    EXPECT_EQ(network.Server().ClientCount(), 1);

    Connect();
    Radio::JoinRoom("Me", {}, [](auto...) { ADD_FAILURE() << "Joined after Disconnect"; });
    // Follows the join within the same frame, so the answer finds nobody waiting for it.
    Radio::Disconnect();
    Run(1.5f);
    EXPECT_EQ(Radio::PlayersCount(), 0);
    EXPECT_EQ(Radio::Token(), 0u);
}

TEST_F(RadioTest, ADelayedStopEndsOnlyItsOwnLinkAndItsLogin)
{
    network.conditions.loss = 1;
    Radio::Connect(Server, Device, {});
    Radio::Disconnect();
    Run(0.9f);
    // Comes 0.2 seconds before the new connection. Whatever is still pending from it falls into
    // the new link's first moments and must leave that link alone.
    Radio::Disconnect();
    Run(0.2f);
    network.conditions.loss = 0;
    Connect();
    EXPECT_TRUE(Radio::IsConnected());
}

// Each way, more messages than the pool holds and than there are ack numbers, all queued in one frame.
TEST_F(RadioTest, AcknowledgedMessagesArriveOnceAndInOrderOverABadLink)
{
    // A long timeout keeps the losses below from being taken for a broken link.
    Radio::SetConnectionTimeout(60);
    Host();
    Rival& guest = AddGuest();
    // Set after the guest has joined, so that setting up is not disturbed.
    network.conditions = {.loss = 0.2f, .duplication = 0.2f, .delay = 100ms};

    std::vector<Bytes> expected;
    for (int16_t number = 0; number < 300; ++number) {
        expected.push_back(Of(7, Little(2, number)));
        Radio::Send(7, true, BufferWriter(2).AppendShort(number));
        // The messenger knows no event codes, so the whole payload goes in, code 7 included.
        // Target 0 is the host.
        guest.link.SendReliable(0, BufferWriter(3).AppendBytes(expected.back()));
    }
    // One message at a time is in flight to a member and a round trip takes at least 200 ms, so
    // 300 messages need 60 seconds even without loss. The rest is room for repeats.
    Run(240);

    // The guest also hears the host's own housekeeping messages, which are not part of the
    // comparison.
    std::erase_if(guest.heard, [](const Bytes& payload) { return payload.front() != 7; });
    EXPECT_EQ(guest.heard, expected);
    EXPECT_EQ(events, expected);
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace

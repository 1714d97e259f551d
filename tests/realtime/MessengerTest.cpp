/*
 * Plays the server's side by hand: a test queues datagrams, lets the messenger drain them in
 * `Update`, and compares what it sent in return byte by byte. Time passes only through the
 * argument of `Update`, which makes repeats and timeouts countable. Taking what the server heard
 * also empties its record, so each check covers only what was sent since the last one.
 */
#include "realtime/transport/Messenger.h"

#include "realtime/ScriptedServer.h"

#include <gmock/gmock.h>

using namespace Datagram;
using namespace Halvik::Realtime;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const Bytes Device(32, 'D');
const Bytes Properties(32, 7);
const Bytes Credentials = Of(0x11, 0x22, 0x33, 0x44, 5, 0);
// Room 9 as two little-endian bytes and then index 3, behind the credentials.
const Bytes Header = Of(Credentials, 9, 0, 3);
/// A power of two, so that sums of frames are exact.
constexpr float Frame = 1.0f / 64;

class MessengerTest : public testing::Test {
protected:
    MessengerTest()
    {
        messenger.TryStart(Device, {}, [this](Error error, int8_t sender, BufferReader& reader, uint8_t size) {
            const auto payload = reader.ReadSpan(size);
            received.push_back(Of(static_cast<int>(error), sender, Bytes(payload.begin(), payload.end())));
            if (afterReceiving)
                afterReceiving();
        });
    }

    // Updating by 0 handles the datagram without letting a repeat or timeout fall due.
    void Answer(const Bytes& datagram)
    {
        server.Say(datagram);
        messenger.Update(0);
    }

    void Run(float seconds)
    {
        for (int frame = 0; frame < seconds / Frame; ++frame)
            messenger.Update(Frame);
    }

    /// Logs in with an answer that already names room 9 and index 3.
    void Enter()
    {
        messenger.Login({});
        Answer(Signed(Of(10, 0, Header)));
        // Drops the login from the record, so that tests see only their own traffic.
        server.Heard();
    }

    auto Note()
    {
        // The generic tail lets one note serve callbacks with different results; only the error is
        // kept.
        return [this](Error error, const auto&...) { errors.push_back(error); };
    }

    void SendReliable(int8_t target, uint8_t value)
    {
        messenger.SendReliable(target, BufferWriter(1).AppendByte(value));
    }

    ScriptedServer server;
    Internal::Messenger messenger;
    std::vector<Error> errors;
    std::vector<Bytes> received; ///< Error, sender, payload.
    std::function<void()> afterReceiving;
};

TEST_F(MessengerTest, RequestsHaveTheirLayouts)
{
    // Before login a join is neither sent nor reported.
    messenger.JoinRoom({}, Note());
    messenger.Login({});
    EXPECT_THAT(server.Heard(), ElementsAre(Signed(Of(10, Device))));
    Answer(Signed(Of(10, 0, Header)));

    // Already logged in, so this sends nothing and calls back at once with the single `NoError`
    // seen below. The next two calls, with a 0 and with 31 property bytes where 32 are needed,
    // leave neither a datagram nor a note.
    messenger.Login(Note());
    messenger.CreateRoom(4, 0, Properties, {}, Note());
    messenger.CreateRoom(4, 15, Bytes(31), {}, Note());
    messenger.CreateRoom(4, 15, Properties, {1, 2, 3, -4}, Note());
    messenger.JoinRoom({1, 2, 3, 4, 5, 6, 7, 8}, Note());
    messenger.LeaveRoom(Note());
    messenger.Logout({});
    EXPECT_THAT(server.Heard(), ElementsAre(Of(20, Credentials, 4, 15, Properties, Ints({1, 2, 3, -4})),
                                            Of(30, Credentials, Ints({1, 2, 3, 4, 5, 6, 7, 8})), Of(31, Header),
                                            Signed(Of(11, Header))));
    EXPECT_THAT(errors, ElementsAre(Error::NoError));
}

TEST_F(MessengerTest, PayloadsEndAt235Bytes)
{
    Enter();
    BufferWriter data(300);
    // Only 235 gets out; both larger sizes are dropped without a trace. The reliable target is 235
    // % 16 = 11, and the 1 after it is the message's number.
    for (const int size : {235, 236, 300}) {
        data.SetLength(size);
        messenger.SendUnreliable(Target::Other, data, 6);
        messenger.SendReliable(static_cast<int8_t>(size % 16), data);
    }
    EXPECT_THAT(server.Heard(),
                ElementsAre(Of(40, Header, -1, 235, Bytes(235)), Of(41, Header, 11, 1, 235, Bytes(235))));
}

TEST_F(MessengerTest, AnUnansweredRequestRepeatsAndThenEndsOnce)
{
    messenger.Login([](Error) { ADD_FAILURE() << "A replaced request called back"; });
    // Lets the first login repeat for a while before it is replaced, and the record is cleared so
    // that the count below belongs to the second.
    Run(3);
    server.Heard();
    messenger.Login(Note());
    Run(4.9f);
    EXPECT_THAT(errors, IsEmpty());
    Run(3);
    // Covers both runs: once the request has ended, nothing more is sent for it.
    EXPECT_THAT(server.Heard(), SizeIs(25));

    // An answer that comes too late neither logs in nor calls back a second time.
    Answer(Signed(Of(10, 0, Header)));
    EXPECT_THAT(errors, ElementsAre(Error::Disconnected));
    EXPECT_FALSE(messenger.Loggedin());
}

TEST_F(MessengerTest, UnsoundAnswersAreInvalidAndChangeNothing)
{
    // The first answer carries zeros in place of its integrity sum. The second is signed correctly
    // but names index 16.
    for (const Bytes& answer : {Of(10, 0, Header, Bytes(4)), Signed(Of(10, 0, Credentials, 9, 0, 16))}) {
        messenger.Login(Note());
        Answer(answer);
        EXPECT_FALSE(messenger.Loggedin());
    }
    Enter();
    messenger.CreateRoom(4, 15, Properties, {}, Note());
    messenger.JoinRoom({}, Note());
    // Index 16 and index -1 are both refused, each ending its request with `Invalid`, and the
    // index from the login stays.
    Answer(Of(20, 0, 1, 0, 16, 1));
    Answer(Of(30, 0, 1, 0, -1, 0, Properties));
    EXPECT_EQ(errors, std::vector(4, Error::Invalid));
    EXPECT_EQ(messenger.Index(), 3);
}

TEST_F(MessengerTest, ShortDatagramsChangeNothingAndDoNotStallTheDrain)
{
    Enter();
    messenger.JoinRoom({}, Note());
    messenger.SendPing(Note());
    server.Heard();
    // Sends every proper prefix of five sound datagrams, from the empty one up to one byte short.
    for (const Bytes& whole : {Of(30, 0, 1, 0, 2, 0, Properties), Of(1, 0, Bytes(17)), Of(40, 1, 2, 5, 5),
                               Of(41, 1, 8, 2, 5, 5), Of(42, 1, 8)})
        for (size_t size = 0; size < whole.size(); ++size)
            server.Say(Slice(whole, 0, size));
    // A payload of size 0 is ignored too, whatever follows it.
    server.Say(Of(40, 1, 0, 5));
    server.Say(Of(41, 1, 8, 0, 5));
    server.Say(Of(0, -2));
    // Uses number 8 again. It is delivered, so the ignored datagrams did not use that number up,
    // and one update got through the whole queue.
    Answer(Of(41, 1, 8, 1, 6));

    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(received, ElementsAre(Of(0, 1, 6)));
    EXPECT_THAT(server.Heard(), ElementsAre(Of(42, Header, 1, 8)));
}

TEST_F(MessengerTest, ErrorsReachTheirOwners)
{
    Enter();
    messenger.LeaveRoom(Note());
    Answer(Of(31, -1));
    // The room is given up although the server answered with an error.
    EXPECT_EQ(messenger.Room(), -1);
    Answer(Of(41, -3));
    Answer(Of(40, -2, 0));
    EXPECT_THAT(received, ElementsAre(Of(-3, 0), Of(-2, -2)));
    EXPECT_TRUE(messenger.Loggedin());

    // The same -2 that a message survived above ends the login when it answers a request. No
    // request of this kind is pending, so no note is added.
    Answer(Of(20, -2));
    EXPECT_FALSE(messenger.Loggedin());
    EXPECT_THAT(errors, ElementsAre(Error::Invalid));
}

TEST_F(MessengerTest, ACallbackMayAskAgainOrStopTheLink)
{
    Enter();
    messenger.SendPing(Note());
    messenger.JoinRoom({}, [this](Error, auto...) {
        messenger.JoinRoom({}, [this](Error error, auto...) {
            messenger.Stop();
            errors.push_back(error);
        });
    });
    // The first answer reaches the outer callback, which asks again while the messenger is still
    // draining. The second reaches the inner one, which stops the link, so the message behind it
    // is not delivered. Running on for 6 seconds shows that the pending ping stays silent as well.
    server.Say(Of(30, -4));
    server.Say(Of(30, -3));
    server.Say(Of(40, 1, 1, 5));
    Run(6);
    EXPECT_THAT(errors, ElementsAre(Error::IsFull));
    EXPECT_THAT(received, IsEmpty());
    EXPECT_EQ(messenger.Token(), 0u);
}

TEST_F(MessengerTest, OneAcknowledgedMessageIsInFlightToEachMember)
{
    Enter();
    SendReliable(2, 'a');
    SendReliable(2, 'b');
    SendReliable(4, 'c');
    // Numbers are given out when a message is queued: 'b' holds number 2 but waits behind 'a',
    // while 'c' goes to another member at once with 3.
    EXPECT_THAT(server.Heard(), ElementsAre(Of(41, Header, 2, 1, 1, 'a'), Of(41, Header, 4, 3, 1, 'c')));

    // A handler sends just after the acknowledgement, before the waiting message is promoted.
    afterReceiving = [this] { SendReliable(2, 'd'); };
    for (const Bytes& datagram : {Of(42, 4, 3), Of(42, 2, 1), Of(40, 2, 1, 5)})
        server.Say(datagram);
    messenger.Update(0);
    // Number 2 is in flight to member 2, so an acknowledgement from member 4 must not settle it.
    Answer(Of(42, 4, 2));
    Run(10);

    // 'b' is sent 40 times without an answer and then gives way to 'd', which had to queue behind
    // it. In 10 seconds that makes 80 sends, one each eighth of a second.
    std::vector expected(40, Of(41, Header, 2, 2, 1, 'b'));
    expected.resize(80, Of(41, Header, 2, 4, 1, 'd'));
    EXPECT_EQ(server.Heard(), expected);
}

TEST_F(MessengerTest, RepeatsAreAcknowledgedButNotDelivered)
{
    Enter();
    // The repeat is acknowledged again because the first acknowledgement may have been lost.
    // Sender 63 is accepted, while 64 is out of range and gets neither an acknowledgement nor a
    // delivery.
    for (const int sender : {1, 1, 63, 64})
        Answer(Of(41, sender, 8, 1, 5));
    EXPECT_THAT(server.Heard(), ElementsAre(Of(42, Header, 1, 8), Of(42, Header, 1, 8), Of(42, Header, 63, 8)));
    EXPECT_THAT(received, ElementsAre(Of(0, 1, 5), Of(0, 63, 5)));
}

} // namespace

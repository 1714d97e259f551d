// Plays a hostile room server to the whole client, from the socket up to Radio's events. An error in the log means
// that a reader threw.

#include "engine/net/UdpSocket.h"
#include "engine/scene/World.h"
#include "realtime/Radio.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <deque>

using namespace Halvik::Realtime;

namespace {

// What the server has sent and the client has not yet read, oldest first. The functions below fill
// it and the socket empties it.
std::deque<std::vector<uint8_t>> inbox;

// Sending succeeds and goes nowhere, so the client hears only what the fuzzer puts in the inbox.
class FuzzedSocket final : public UdpSocket {
    bool Send(std::span<const uint8_t>) override { return true; }

    std::optional<size_t> Receive(std::span<uint8_t> buffer) override
    {
        if (inbox.empty())
            return std::nullopt;
        // A datagram longer than the buffer is cut and its rest is lost with it, as with a real
        // UDP socket.
        const size_t size = std::min(inbox.front().size(), buffer.size());
        std::copy_n(inbox.front().begin(), size, buffer.begin());
        inbox.pop_front();
        return size;
    }
};

// One turn of the client's loop: the clock moves first, then objects start and update, and only
// then do tasks that wait for the update go on. Zero seconds runs a frame in which no time passes.
void RunFrame(double seconds)
{
    Time::Advance(seconds);
    Time::BeginFrame();
    World::Get().RunStarts();
    World::Get().Run(World::Step::Update);
    Tasks::Resume(Wait::Phase::Update);
    Tasks::ReleaseFinished();
}

void Post(const BufferWriter& datagram)
{
    inbox.emplace_back(datagram.Written().begin(), datagram.Written().end());
}

/// The fuzzer would hardly find a right integrity sum, so it only chooses the seat.
void LogIn(FuzzedDataProvider& input)
{
    Radio::Connect("192.0.2.7:4000", std::string(DeviceId{}.size(), 'A'), {});
    BufferWriter answer(MaxDatagramSize);
    BeginDatagram(answer, MessageType::Login).AppendSbyte(0).AppendUint(1).AppendShort(1);
    answer.AppendShort(input.ConsumeIntegralInRange<int16_t>(NoRoom, 0));
    // The seat may lie outside the valid range on both sides, since MaxRoomSlots is already one
    // too many. The sum is added last, once the fields before it are written.
    AppendChecksum(answer.AppendSbyte(input.ConsumeIntegralInRange<int8_t>(-2, MaxRoomSlots)));
    Post(answer);
    RunFrame(0);
}

/// A relay whose framing is right, so that its sender and payload are looked at.
void PostRelay(FuzzedDataProvider& input)
{
    const auto type = input.PickValueInArray({MessageType::Unreliable, MessageType::Reliable});
    BufferWriter relay(MaxDatagramSize);
    BeginDatagram(relay, type).AppendSbyte(input.ConsumeIntegralInRange<int8_t>(-2, MaxRoomSlots));
    // Only a reliable relay has this extra byte, which stands between the sender and the length.
    if (type == MessageType::Reliable)
        relay.AppendByte(input.ConsumeIntegral<uint8_t>());
    const auto code = input.PickValueInArray({EventCode::Checkin, EventCode::Welcome, EventCode::Alive, EventCode{1}});
    // The length byte counts the code as well, so 254 bytes of data give 255, the most it can
    // hold. It is taken from data.size(), because an input that runs out yields fewer bytes than
    // were asked for.
    const auto data = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange(0, UINT8_MAX - 1));
    Post(relay.AppendByte(static_cast<uint8_t>(1 + data.size()))
             .AppendByte(static_cast<uint8_t>(code))
             .AppendBytes(data));
}

void PostAnyBytes(FuzzedDataProvider& input)
{
    // The short limit keeps some datagrams near the size of real messages, while the long one goes
    // past the largest allowed.
    const int longest = input.PickValueInArray({48, 2 * MaxDatagramSize});
    inbox.push_back(input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange(0, longest)));
}

// Half of the eight choices are calls that a game would make and half are datagrams, so replies
// arrive in whatever state the calls left.
void Act(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return Radio::CreateRoom("Me", 4, 10, RoomPropertyBytes{}, {}, {});
    case 1:
        return Radio::JoinRoom("Me", {}, {});
    case 2:
        return Radio::LeaveRoom({});
    case 3:
        return Radio::Send(1, true, BufferWriter(0), Target::All);
    case 4:
    case 5:
        return PostRelay(input);
    default:
        return PostAnyBytes(input);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Static, so that the hook stays in place for the inputs that follow this call.
    static const Log::Hook failOnError([](const Log::Entry& entry) {
        if (entry.level == Log::Level::Error)
            std::abort();
    });
    Log::SetPrintLevel(Log::Level::Error);
    Time::UseControlledClock(0);
    // The connector has to be set before the first login, or Radio would open a real socket.
    UdpSocket::SetConnector([](const UdpEndpoint&) { return std::make_unique<FuzzedSocket>(); });
    Radio::CreateInstance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    LogIn(input);
    while (input.remaining_bytes() > 0) {
        Act(input);
        // Either an ordinary frame or a whole second, which lets waits on the clock run out within
        // a short input.
        RunFrame(input.PickValueInArray({0.02, 1.0}));
    }

    Radio::Disconnect();
    // Radio lives on into the next input, so this gives the disconnect two seconds to finish.
    // Players or a token left over would make the result depend on earlier inputs.
    RunFrame(2);
    if (Radio::PlayersCount() != 0 || Radio::Token() != 0)
        std::abort();
    return 0;
}

// Feeds the room server's logic a series of datagrams from a few addresses.

#include "server/rooms/RoomService.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>

using namespace Halvik::Realtime;

namespace {

// One more peer than the limit of clients, so that the server can also be asked for a place when
// it is full.
constexpr uint16_t PeerCount = 6;
constexpr Rooms::Limits Limits{.clients = 5, .rooms = 2};

/// Nobody guesses a token, so the peers remember theirs and write them into the datagrams that the fuzzer marks.
class Peers final : public Rooms::Outbox {
public:
    void Send(Rooms::Address to, std::span<const uint8_t> datagram) override
    {
        // What the service sends must have a type and a second byte and fit the largest payload
        // plus four bytes. The second byte is read as signed, so 255 counts as -1 and passes.
        if (datagram.size() < 2 || datagram.size() > 4 + MaxPayloadSize ||
            static_cast<int8_t>(datagram[1]) >= MaxRoomSlots)
            std::abort();
        // A login answer with 0 in its second byte has the six bytes of credentials right behind
        // it. A later login from the same port replaces them.
        if (datagram[0] == static_cast<uint8_t>(MessageType::Login) && datagram[1] == 0)
            std::ranges::copy(datagram.subspan(2, sizeof(Credentials)), credentials.at(to.port).begin());
    }

    // All zeros until the port has logged in, so a marked datagram may also come from a stranger.
    std::span<const uint8_t> CredentialsOf(uint16_t port) const { return credentials.at(port); }

private:
    using Credentials = std::array<uint8_t, sizeof(uint32_t) + sizeof(int16_t)>;

    std::array<Credentials, PeerCount> credentials{};
};

/// A datagram of a real type and size whose fields are the fuzzer's. Fields it leaves out get values that fit.
void WritePlausible(BufferWriter& writer, FuzzedDataProvider& input, std::span<const uint8_t> credentials)
{
    using enum MessageType;
    constexpr std::pair<MessageType, int> Sizes[] = {{Ping, 18},       {Login, 33},    {Logout, 10},
                                                     {CreateRoom, 57}, {Join, 39},     {Leave, 10},
                                                     {Unreliable, 13}, {Reliable, 14}, {Relied, 12}};
    const auto [type, size] = input.PickValueInArray(Sizes);
    BeginDatagram(writer, type);
    if (type != Login)
        writer.AppendBytes(credentials);
    // The fuzzer fills at most what the type and credentials leave of the listed size, and the
    // loop below adds the rest.
    writer.AppendBytes(input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange(0, size - writer.Length())));
    while (writer.Length() < size)
        writer.AppendByte(type == Unreliable || type == Reliable ? 1 : 0);
    // The sum follows the filled fields, so the sizes above do not count it.
    if (type == Login || type == Logout)
        AppendChecksum(writer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    // Declared before the service, which sends through it, and therefore destroyed after it.
    Peers peers;
    Rooms::RoomService service(peers, Limits);
    BufferWriter writer(MaxDatagramSize);
    Rooms::Instant now{};

    while (input.remaining_bytes() > 0) {
        const auto port = input.ConsumeIntegralInRange<uint16_t>(0, PeerCount - 1);
        if (input.ConsumeBool())
            WritePlausible(writer, input, peers.CredentialsOf(port));
        else
            writer.Reset().AppendBytes(input.ConsumeBytes<uint8_t>(input.ConsumeIntegral<uint8_t>()));
        service.Receive({1, port}, writer.Written(), now);

        // Two of the four choices leave the clock still, so that several datagrams often share one
        // instant. Forty seconds makes for a long silence.
        now += std::chrono::seconds(input.PickValueInArray({0, 0, 1, 40}));
        service.DropSilentClients(now);
        // A room needs somebody in it: with one client left there may be one room, though the
        // limit is two. This is checked after the silent are dropped, when their rooms must be
        // gone too.
        if (service.ClientCount() > Limits.clients ||
            service.RoomCount() > std::min<int>(Limits.rooms, service.ClientCount()))
            std::abort();
    }
    return 0;
}

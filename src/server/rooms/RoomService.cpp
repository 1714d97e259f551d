/*
 * Answers the clients' datagrams. Each is checked for its size, then matched to a client by token,
 * id and address, and then handled by type; a login, which has no token yet, skips the match. The
 * handlers let the registry and the lobby change the state and build their answer in the one
 * shared `writer`, so an answer must be sent before the next is begun. DropSilentClients does the
 * cleaning up and has to be called from time to time.
 */
#include "server/rooms/RoomService.h"

#include "realtime/wire/BufferReader.h"

namespace Rooms {
namespace {

/// A relayed message's last fixed byte is the size of the payload that follows it.
bool HoldsPayloadAfter(std::span<const uint8_t> datagram, size_t fixedSize)
{
    // The first test keeps the index in range and, being strict, refuses an empty payload. With 12
    // fixed bytes and a size byte of 5, the datagram must be 17 long.
    return datagram.size() > fixedSize && IsPayloadSize(datagram[fixedSize - 1]) &&
           datagram.size() == fixedSize + datagram[fixedSize - 1];
}

/// Once this holds, no read of the datagram's fields can fail.
bool IsWellFormed(std::span<const uint8_t> datagram)
{
    if (datagram.empty())
        return false;
    switch (static_cast<MessageType>(datagram[0])) {
    case MessageType::Ping:
        return datagram.size() == 18;
    case MessageType::Login:
        return datagram.size() == 37;
    case MessageType::Logout:
        return datagram.size() == 14;
    case MessageType::CreateRoom:
        return datagram.size() == 57;
    case MessageType::Join:
        return datagram.size() == 39;
    // Type 1, token 4, id 2 and the claimed seat 3 make 10.
    case MessageType::Leave:
        return datagram.size() == 10;
    case MessageType::Unreliable:
        return HoldsPayloadAfter(datagram, 12);
    case MessageType::Reliable:
        return HoldsPayloadAfter(datagram, 13);
    case MessageType::Relied:
        return datagram.size() == 12;
    default:
        return false;
    }
}

/// The room and index that a client claims count for nothing.
void SkipClaimedSeat(BufferReader& request)
{
    request.ReadSpan(sizeof(int16_t) + sizeof(int8_t));
}

BufferWriter& AppendSeat(BufferWriter& writer, const Client& client)
{
    // Out of a room the index is NoIndex, as Room::Remove resets it.
    return writer.AppendShort(client.room ? client.room->Id() : NoRoom).AppendSbyte(client.index);
}

BufferWriter& AppendFlag(BufferWriter& writer, const Client& client)
{
    const bool isMaster = client.room && client.room->IsMaster(client);
    return writer.AppendByte(static_cast<uint8_t>(isMaster ? Flag::Master : Flag::Nothing));
}

bool IsAddressed(const Client& member, MessageType type, int8_t target, const Client& sender)
{
    // Only unreliable messages know the group targets. For the other kinds a negative target
    // matches nobody, as a member's index is 0 or more.
    if (type == MessageType::Unreliable && target < 0)
        return target == TargetAll || (target == TargetOthers && &member != &sender);
    return member.index == target;
}

} // namespace

RoomService::RoomService(Outbox& outbox, const Limits& limits)
    : outbox(outbox),
      silence(limits.silence),
      unheardFor(limits.unheardFor),
      clients(limits.clients, limits.unheard, limits.host),
      lobby(limits.rooms)
{
}

void RoomService::Receive(Address from, std::span<const uint8_t> datagram, Instant now)
{
    if (!IsWellFormed(datagram))
        return;
    BufferReader request(datagram);
    const auto type = static_cast<MessageType>(request.ReadByte());
    if (type == MessageType::Login)
        return Login(from, request, now);

    const uint32_t token = request.ReadUint();
    const int16_t id = request.ReadShort();
    bool isTurnedAway = false;
    // A client turned away is already removed, and hears that the server is full rather than that
    // its login expired. A wrong token from an address where some client is logged in gets no
    // answer.
    if (Client* client = clients.Authenticate(from, token, id, now, isTurnedAway))
        Serve(type, *client, request, now);
    else if (isTurnedAway)
        Refuse(from, type, Error::IsFull);
    else if (!clients.IsInUse(from))
        Refuse(from, type, Error::Expired);
}

void RoomService::DropSilentClients(Instant now)
{
    for (Client* client : clients.SilentSince(now - silence))
        Drop(*client);
    // These need no lobby: a client gets into a room only by a request that has passed
    // Authenticate, which makes it heard.
    clients.ForgetUnheardSince(now - unheardFor);
    clients.ForgetIdleHosts(now);
}

void RoomService::Login(Address from, BufferReader& request, Instant now)
{
    DeviceId device;
    if (!ReadChecksum(request.ReadBytes(device)))
        return Refuse(from, MessageType::Login, Error::Invalid);
    const Client* client = clients.Login(from, device, now);
    if (!client)
        return Refuse(from, MessageType::Login, Error::IsFull);

    // A repeated login gets its old token and id again, with the seat that it may hold by now.
    BeginAnswer(MessageType::Login).AppendUint(client->token).AppendShort(client->id);
    AppendChecksum(AppendSeat(writer, *client));
    SendTo(from);
}

void RoomService::Serve(MessageType type, Client& client, BufferReader& request, Instant now)
{
    switch (type) {
    case MessageType::Ping:
        return Ping(client, request, now);
    case MessageType::Logout:
        return Logout(client, request);
    case MessageType::CreateRoom:
        return CreateRoom(client, request, now);
    case MessageType::Join:
        return Join(client, request, now);
    case MessageType::Leave:
        return Leave(client);
    // Unreliable, Reliable and Relied; Receive has dealt with Login, and IsWellFormed has dropped
    // unknown types.
    default:
        return Relay(type, client, request);
    }
}

void RoomService::Ping(const Client& client, BufferReader& request, Instant now)
{
    SkipClaimedSeat(request);
    BeginAnswer(MessageType::Ping).AppendUlong(request.ReadUlong()).AppendUlong(static_cast<uint64_t>(now.count()));
    // When a master leaves, the others are sent nothing, so the new master learns of it from this
    // flag.
    AppendFlag(writer, client);
    SendTo(client.address);
}

void RoomService::Logout(Client& client, BufferReader& request)
{
    SkipClaimedSeat(request);
    if (!ReadChecksum(request))
        return Refuse(client.address, MessageType::Logout, Error::Invalid);
    // The answer goes out first, because Drop destroys `client` and its address.
    BeginAnswer(MessageType::Logout);
    SendTo(client.address);
    Drop(client);
}

void RoomService::CreateRoom(Client& client, BufferReader& request, Instant now)
{
    RoomTerms terms;
    terms.capacity = request.ReadByte();
    terms.joinTimeout = std::chrono::seconds(request.ReadByte());
    request.ReadBytes(terms.properties);
    terms.matchmaking.ReadFromBuffer(request);
    // A master that repeats its request with equal terms gets NoError, and so the same seat again.
    if (const Error error = lobby.Create(client, terms, now); error != Error::NoError)
        return Refuse(client.address, MessageType::CreateRoom, error);

    AppendSeat(BeginAnswer(MessageType::CreateRoom), client);
    AppendFlag(writer, client);
    SendTo(client.address);
}

void RoomService::Join(Client& client, BufferReader& request, Instant now)
{
    MatchmakingRanges ranges;
    ranges.ReadFromBuffer(request);
    if (const Error error = lobby.Join(client, ranges, now); error != Error::NoError)
        return Refuse(client.address, MessageType::Join, error);

    AppendSeat(BeginAnswer(MessageType::Join), client);
    // NoError from the lobby means that `client.room` is set, possibly to a room entered earlier,
    // whatever the ranges.
    AppendFlag(writer, client).AppendBytes(client.room->Terms().properties);
    SendTo(client.address);
}

void RoomService::Leave(Client& client)
{
    lobby.Leave(client);
    // Sent even to a client that had no room, so a repeated request still gets its answer.
    BeginAnswer(MessageType::Leave);
    SendTo(client.address);
}

void RoomService::Relay(MessageType type, const Client& sender, BufferReader& request)
{
    if (!sender.room)
        return;
    SkipClaimedSeat(request);
    // From index 2 to target 5, an unreliable message goes out as type, 2, size and payload;
    // token, id and target stay behind.
    const int8_t target = request.ReadSbyte();
    // In all three kinds, what follows the target is what the receiver expects after the sender's index.
    BeginDatagram(writer, type).AppendSbyte(sender.index).AppendBytes(request.ReadSpan(request.Remaining()));
    for (const Client* member : sender.room->Slots())
        if (member && IsAddressed(*member, type, target, sender))
            SendTo(member->address);
}

void RoomService::Drop(Client& client)
{
    // The room's slot points to the client, so it must be cleared before the record is erased.
    lobby.Leave(client);
    clients.Remove(client);
}

BufferWriter& RoomService::BeginAnswer(MessageType type, Error error)
{
    return BeginDatagram(writer, type).AppendSbyte(static_cast<int8_t>(error));
}

void RoomService::Refuse(Address to, MessageType type, Error error)
{
    BeginAnswer(type, error);
    if (type == MessageType::Unreliable)
        writer.AppendByte(0); // Its size byte is read before its error is looked at.
    SendTo(to);
}

} // namespace Rooms

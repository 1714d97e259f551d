#pragma once

#include "realtime/wire/BufferWriter.h"
#include "server/rooms/ClientRegistry.h"
#include "server/rooms/Lobby.h"

namespace Rooms {

/// Where the service's datagrams go.
class Outbox {
public:
    virtual ~Outbox() = default;
    /// `datagram` is valid during the call only, and the call must not enter the service again.
    virtual void Send(Address to, std::span<const uint8_t> datagram) = 0;
};

struct Limits {
    int16_t clients = 16384;
    /// Logins not yet heard from, beside the clients.
    int16_t unheard = 8192;
    int16_t rooms = 4096;
    /// Longer than the minute after which a racing client gives the link up.
    std::chrono::seconds silence{75};
    /// A game is heard from within a second of its login, and again every second, and asks again when unanswered.
    std::chrono::seconds unheardFor{10};
    HostLimits host;
};

/// The room server's side of the protocol, with neither socket nor clock: datagrams in, answers and relays out.
/// It takes any bytes from anybody and throws nothing at them. A malformed datagram is dropped unanswered; one whose
/// token, id and address are not those of one client is answered `Expired`, unless a client is logged in from its
/// address: that client would take the answer for its own and log itself out, so the datagram is dropped unanswered.
/// The first datagram heard from a login that finds no place left for it is answered `IsFull`.
/// Use it from one thread.
class RoomService {
public:
    explicit RoomService(Outbox& outbox, const Limits& limits = {});

    void Receive(Address from, std::span<const uint8_t> datagram, Instant now);
    /// Call about once a second.
    void DropSilentClients(Instant now);

    int ClientCount() const { return clients.Count(); }
    int RoomCount() const { return lobby.Count(); }

private:
    void Login(Address from, BufferReader& request, Instant now);
    void Serve(MessageType type, Client& client, BufferReader& request, Instant now);
    void Ping(const Client& client, BufferReader& request, Instant now);
    void Logout(Client& client, BufferReader& request);
    void CreateRoom(Client& client, BufferReader& request, Instant now);
    void Join(Client& client, BufferReader& request, Instant now);
    void Leave(Client& client);
    void Relay(MessageType type, const Client& sender, BufferReader& request);
    void Drop(Client& client);

    BufferWriter& BeginAnswer(MessageType type, Error error = Error::NoError);
    void Refuse(Address to, MessageType type, Error error);
    void SendTo(Address to) { outbox.Send(to, writer.Written()); }

    Outbox& outbox;
    std::chrono::seconds silence;
    std::chrono::seconds unheardFor;
    ClientRegistry clients;
    Lobby lobby;
    BufferWriter writer{MaxDatagramSize};
};

} // namespace Rooms

#pragma once

#include "engine/base/Random.h"
#include "engine/net/UdpSocket.h"
#include "server/rooms/RoomService.h"

#include <deque>

/// While it lives, every `UdpSocket` leads to a room server in this thread, over a seeded link that loses, repeats
/// and delays datagrams on the engine's clock. It moves whenever a socket is read, so a test only has to run frames.
/// Its sockets must not be used after it is gone.
class SimulatedNetwork final : Rooms::Outbox {
public:
    /// For each datagram on each leg, to the server and from it.
    struct Conditions {
        float loss = 0;
        float duplication = 0;
        std::chrono::milliseconds delay{};
    };

    explicit SimulatedNetwork(int seed = 1);
    ~SimulatedNetwork() override;

    const Rooms::RoomService& Server() const { return server; }

    Conditions conditions;
    /// How far the server's clock is ahead of the game's.
    std::chrono::milliseconds serverClockLead{};

private:
    class Socket;

    struct InTransit {
        Rooms::Instant arrival;
        uint16_t port;
        std::vector<uint8_t> bytes;
    };
    using Leg = std::deque<InTransit>;

    void Send(Rooms::Address to, std::span<const uint8_t> datagram) override;
    void Post(Leg& leg, uint16_t port, std::span<const uint8_t> datagram);
    static std::optional<InTransit> Take(Leg& leg);
    void RunServer();

    Random chance;
    Rooms::RoomService server{*this};
    Leg toServer;
    std::map<uint16_t, Leg> toClient;
};

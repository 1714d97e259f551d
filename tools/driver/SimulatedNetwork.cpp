/*
 * Carries datagrams between the game's sockets and a room server in the same thread. Sending only
 * queues a datagram with its arrival time. Reading a socket first lets the server take what has
 * arrived, and its answers come back through Send into the queue of the port they are for.
 */
#include "driver/SimulatedNetwork.h"

#include "engine/scene/Time.h"

#include <algorithm>
#include <utility>

namespace {

Rooms::Instant Now()
{
    return Rooms::Instant(Time::UtcMilliseconds());
}

} // namespace

class SimulatedNetwork::Socket final : public UdpSocket {
public:
    // Ports count up from 0. The port must be set before its leg is made, which relies on the
    // order of the members; map entries keep their address, so inbox stays valid as more sockets
    // open.
    explicit Socket(SimulatedNetwork& network)
        : network(network), port(static_cast<uint16_t>(network.toClient.size())), inbox(network.toClient[port])
    {
    }

    bool Send(std::span<const uint8_t> datagram) override
    {
        network.Post(network.toServer, port, datagram);
        return true;
    }

    std::optional<size_t> Receive(std::span<uint8_t> buffer) override
    {
        network.RunServer();
        const auto datagram = Take(inbox);
        if (!datagram)
            return std::nullopt;
        // What does not fit the buffer is lost, as with UDP.
        const size_t kept = std::min(datagram->bytes.size(), buffer.size());
        std::copy_n(datagram->bytes.begin(), kept, buffer.begin());
        return kept;
    }

private:
    SimulatedNetwork& network;
    uint16_t port;
    Leg& inbox;
};

SimulatedNetwork::SimulatedNetwork(int seed) : chance(seed)
{
    UdpSocket::SetConnector([this](const UdpEndpoint&) { return std::make_unique<Socket>(*this); });
}

SimulatedNetwork::~SimulatedNetwork()
{
    UdpSocket::SetConnector({});
}

void SimulatedNetwork::Send(Rooms::Address to, std::span<const uint8_t> datagram)
{
    Post(toClient.at(to.port), to.port, datagram);
}

void SimulatedNetwork::Post(Leg& leg, uint16_t port, std::span<const uint8_t> datagram)
{
    if (conditions.loss >= 1 || chance.Float() < conditions.loss)
        return;
    const int copies = chance.Float() < conditions.duplication ? 2 : 1;
    // Take looks only at the front, so order is kept: after a cut in the delay, a newer datagram
    // still waits behind an older one.
    leg.insert(leg.end(), copies, {Now() + conditions.delay, port, {datagram.begin(), datagram.end()}});
}

std::optional<SimulatedNetwork::InTransit> SimulatedNetwork::Take(Leg& leg)
{
    if (leg.empty() || leg.front().arrival > Now())
        return std::nullopt;
    InTransit datagram = std::move(leg.front());
    leg.pop_front();
    return datagram;
}

void SimulatedNetwork::RunServer()
{
    while (const auto datagram = Take(toServer))
        server.Receive({0, datagram->port}, datagram->bytes, Now() + serverClockLead);
}

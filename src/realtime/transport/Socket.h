#pragma once

#include "engine/net/UdpSocket.h"

namespace Halvik::Realtime::Internal {

/// The link's connection to the one server: the engine's socket, with a closed state in which nothing moves.
class Socket {
public:
    /// True also when it is open already.
    bool Open(const UdpEndpoint& endpoint);
    void Dispose() { udpClient.reset(); }
    bool IsOpen() const { return udpClient != nullptr; }

    bool Send(std::span<const uint8_t> datagram);
    /// The size of the next datagram that is not empty; 0 when none waits.
    size_t Receive(std::span<uint8_t> buffer);

private:
    std::unique_ptr<UdpSocket> udpClient;
};

} // namespace Halvik::Realtime::Internal

#pragma once

#include "engine/net/UdpEndpoint.h"

#include <functional>
#include <memory>
#include <span>

inline namespace Engine {

/// A UDP socket that talks to one remote endpoint and never blocks. Destroying it closes it. Use it from one thread.
class UdpSocket {
public:
    using Connector = std::function<std::unique_ptr<UdpSocket>(const UdpEndpoint&)>;

    /// Null when no socket can be opened. Nothing is sent, so success says nothing about the remote side.
    static std::unique_ptr<UdpSocket> Connect(const UdpEndpoint& remote);
    /// Puts another network behind `Connect`; an empty function brings back the real one.
    static void SetConnector(Connector connector);

    virtual ~UdpSocket() = default;

    /// True when the whole datagram was handed to the network.
    virtual bool Send(std::span<const uint8_t> datagram) = 0;
    /// The size of the next datagram, which may be 0, or nothing when none waits. What does not fit is lost.
    virtual std::optional<size_t> Receive(std::span<uint8_t> buffer) = 0;
};

} // namespace Engine

/*
 * Implements UdpSocket with asio. Connect prefers the installed connector and otherwise opens a
 * system socket, turning the exception of a failed attempt into null.
 */
#include "engine/net/UdpSocket.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

inline namespace Engine {

namespace {

UdpSocket::Connector replacement;

class SystemUdpSocket final : public UdpSocket {
public:
    explicit SystemUdpSocket(const UdpEndpoint& remote)
    {
        // Fixes the remote side without sending anything: Send then needs no address, and
        // datagrams from elsewhere are not delivered.
        socket.connect({asio::ip::address_v4(remote.address), remote.port});
        socket.non_blocking(true);
    }

    bool Send(std::span<const uint8_t> datagram) override
    {
        asio::error_code error;
        return socket.send(asio::buffer(datagram.data(), datagram.size()), 0, error) == datagram.size() && !error;
    }

    std::optional<size_t> Receive(std::span<uint8_t> buffer) override
    {
        asio::error_code error;
        size_t size = 0;
        // "Refused" reports, once, that an earlier send found nobody; datagrams may be waiting behind it.
        do
            size = socket.receive(asio::buffer(buffer.data(), buffer.size()), 0, error);
        while (error == asio::error::connection_refused);
        // An empty queue is an error too on a non-blocking socket, so it gives nothing, while an
        // empty datagram gives 0.
        return error ? std::nullopt : std::optional(size);
    }

private:
    // Declared before the socket, which uses it and must be destroyed first.
    asio::io_context context{1};
    asio::ip::udp::socket socket{context};
};

} // namespace

std::unique_ptr<UdpSocket> UdpSocket::Connect(const UdpEndpoint& remote)
{
    if (replacement)
        return replacement(remote);
    try {
        return std::make_unique<SystemUdpSocket>(remote);
    } catch (const std::system_error&) {
        return nullptr;
    }
}

void UdpSocket::SetConnector(Connector connector)
{
    replacement = std::move(connector);
}

} // namespace Engine

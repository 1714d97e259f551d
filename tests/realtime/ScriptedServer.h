/*
 * Replaces the socket connector so that code opening a `UdpSocket` reaches an in-memory peer
 * instead of the network. The test queues datagrams with `Say`, the client takes them in the same
 * order through `Receive`, and what it sends piles up until `Heard` hands it over. Sockets refer
 * back to their server, so none may be used after it is gone.
 */
#pragma once

#include "engine/net/UdpSocket.h"
#include "realtime/Datagram.h"

#include <algorithm>
#include <deque>
#include <utility>

/// While it lives, every `UdpSocket` leads to the test itself, which plays the server byte by byte.
class ScriptedServer {
public:
    ScriptedServer()
    {
        UdpSocket::SetConnector([this](const UdpEndpoint&) { return std::make_unique<Socket>(*this); });
    }

    ~ScriptedServer() { UdpSocket::SetConnector({}); }

    void Say(Datagram::Bytes datagram) { said.push_back(std::move(datagram)); }
    /// What the client has sent since the last call.
    std::vector<Datagram::Bytes> Heard() { return std::exchange(heard, {}); }

private:
    struct Socket final : UdpSocket {
        explicit Socket(ScriptedServer& server) : server(server) {}

        bool Send(std::span<const uint8_t> datagram) override
        {
            server.heard.emplace_back(datagram.begin(), datagram.end());
            return true;
        }

        std::optional<size_t> Receive(std::span<uint8_t> buffer) override
        {
            if (server.said.empty())
                return std::nullopt;
            const size_t size = std::min(server.said.front().size(), buffer.size());
            std::copy_n(server.said.front().begin(), size, buffer.begin());
            // The whole datagram goes, even when the buffer took only its first bytes, as with a
            // real UDP socket.
            server.said.pop_front();
            return size;
        }

        ScriptedServer& server;
    };

    std::deque<Datagram::Bytes> said;
    std::vector<Datagram::Bytes> heard;
};

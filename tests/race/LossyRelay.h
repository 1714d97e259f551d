#pragma once

#include "engine/base/Random.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

/// Stands between the games and a room server on loopback, as a bad mobile link would: on each leg, to the server
/// and back, it drops a share of the datagrams, from a seeded draw, and holds every other one for a while. Each game
/// reaches the server from a port of its own, as behind a router. Serves from a thread of its own until destroyed.
///
/// Each game's datagrams of each size on each leg draw from a generator of their own, seeded alike for every game. So
/// the fate of, say, a game's first datagram of some size is the same in every run, however many datagrams of other
/// sizes went before it, which varies with timing.
class LossyRelay {
public:
    struct Conditions {
        float loss = 0;
        std::chrono::milliseconds delay{};
    };

    LossyRelay(uint16_t serverPort, Conditions conditions, int seed)
        : server{Loopback(serverPort)}, conditions{conditions}, seed{seed}, front{OpenSocket()}
    {
        sockaddr_in bound{};
        socklen_t size = sizeof bound;
        getsockname(front, reinterpret_cast<sockaddr*>(&bound), &size);
        port = ntohs(bound.sin_port);
        thread = std::thread{[this] { Serve(); }};
    }

    ~LossyRelay()
    {
        stopping = true;
        thread.join();
        for (const auto& [client, link] : links)
            close(link.socket);
        close(front);
    }

    LossyRelay(const LossyRelay&) = delete;
    LossyRelay& operator=(const LossyRelay&) = delete;

    /// Where the games must send, on loopback.
    uint16_t Port() const { return port; }

private:
    using Clock = std::chrono::steady_clock;
    /// A client's address and port, as one number.
    using ClientKey = uint64_t;
    /// A game's datagrams of one size on one leg: to the server, or from it.
    using Stream = std::tuple<ClientKey, bool, std::size_t>;

    struct InTransit {
        Clock::time_point arrival;
        int socket;
        sockaddr_in to;
        std::vector<uint8_t> bytes;
    };

    /// One game's way to the server.
    struct Link {
        sockaddr_in client;
        int socket;
    };

    static sockaddr_in Loopback(uint16_t port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        return address;
    }

    static int OpenSocket()
    {
        const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        const sockaddr_in any = Loopback(0);
        if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0)
            throw std::runtime_error{"the relay cannot open a socket"};
        return socket;
    }

    void Serve()
    {
        std::vector<uint8_t> buffer(2048);
        while (!stopping) {
            std::vector<pollfd> sockets{{.fd = front, .events = POLLIN, .revents = 0}};
            for (const auto& [client, link] : links)
                sockets.push_back({.fd = link.socket, .events = POLLIN, .revents = 0});
            poll(sockets.data(), sockets.size(), 1);
            for (const pollfd& socket : sockets)
                if (socket.revents & POLLIN)
                    Drain(socket.fd, buffer);
            Deliver();
        }
    }

    void Drain(int socket, std::vector<uint8_t>& buffer)
    {
        for (;;) {
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t length =
                recvfrom(socket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
            if (length < 0)
                return;
            const std::span<const uint8_t> datagram{buffer.data(), static_cast<size_t>(length)};
            if (socket == front) {
                const auto& [client, link] = LinkOf(from);
                Pass(link.socket, server, datagram, {client, true, datagram.size()});
            } else {
                const auto& [client, link] =
                    *std::ranges::find(links, socket, [](const auto& entry) { return entry.second.socket; });
                Pass(front, link.client, datagram, {client, false, datagram.size()});
            }
        }
    }

    std::pair<const ClientKey, Link>& LinkOf(const sockaddr_in& client)
    {
        const ClientKey key = (static_cast<ClientKey>(client.sin_addr.s_addr) << 16) | client.sin_port;
        const auto known = links.find(key);
        return known != links.end() ? *known : *links.emplace(key, Link{client, OpenSocket()}).first;
    }

    Random& ChanceOf(const Stream& stream)
    {
        auto known = chances.find(stream);
        if (known == chances.end()) {
            const auto& [client, toServer, size] = stream;
            known = chances.emplace(stream, Random{seed * 131 + static_cast<int>(size) * 2 + toServer}).first;
        }
        return known->second;
    }

    void Pass(int socket, const sockaddr_in& to, std::span<const uint8_t> datagram, const Stream& stream)
    {
        if (ChanceOf(stream).Float() < conditions.loss)
            return;
        inTransit.push_back({Clock::now() + conditions.delay, socket, to, {datagram.begin(), datagram.end()}});
    }

    /// All datagrams wait alike, so the first to arrive is always at the front.
    void Deliver()
    {
        while (!inTransit.empty() && inTransit.front().arrival <= Clock::now()) {
            const InTransit& datagram = inTransit.front();
            sendto(datagram.socket, datagram.bytes.data(), datagram.bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(&datagram.to), sizeof datagram.to);
            inTransit.pop_front();
        }
    }

    const sockaddr_in server;
    const Conditions conditions;
    const int seed;
    std::map<Stream, Random> chances;
    int front;
    uint16_t port = 0;
    std::map<ClientKey, Link> links;
    std::deque<InTransit> inTransit;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

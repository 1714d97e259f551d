#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// The room server on its UDP port. It serves from a thread of its own, from construction to destruction, and shares
/// nothing with the rest of the process. The rules are `Rooms::RoomService`'s.
class RoomServer {
public:
    /// Binds `host` (an IPv4 address or a name that has one) and `port` (0 takes a free one).
    /// Throws `std::system_error` when that fails.
    RoomServer(const std::string& host, uint16_t port);
    ~RoomServer();

    uint16_t Port() const { return port; }

private:
    class Loop;

    std::unique_ptr<Loop> loop;
    uint16_t port;
};

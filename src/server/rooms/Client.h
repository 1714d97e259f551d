#pragma once

#include "realtime/wire/Protocol.h"

#include <chrono>
#include <compare>

namespace Rooms {

using namespace Halvik::Realtime;

class Room;

/// Milliseconds on the server's clock, which never runs backwards.
using Instant = std::chrono::milliseconds;

/// An IPv4 address and a port, in host byte order.
struct Address {
    uint32_t host = 0;
    uint16_t port = 0;

    auto operator<=>(const Address&) const = default;
};

/// One login. `room` and `index` are kept by `Room`, and are the only word on where the client is.
struct Client {
    Address address;
    DeviceId device{};
    uint32_t token = 0;
    int16_t id = 0;
    /// For one not yet heard from, the instant of its login.
    Instant lastHeard{};
    /// Zero once heard from; until then, its place among the logins in the order that they were made.
    uint64_t arrival = 0;
    Room* room = nullptr;
    int8_t index = NoIndex;
};

} // namespace Rooms

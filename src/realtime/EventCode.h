#pragma once

#include <cstdint>

namespace Halvik::Realtime {

/// The first byte of the link's own payloads. The game's events use other codes.
enum class EventCode : uint8_t {
    Alive = 201,
    Checkin = 205,
    Welcome = 206,

    // Reserved: the link neither sends nor handles them.
    PlayerData = 210,
    CreateView = 211,
    RemoveView = 212,
    EventsView = 213,
};

} // namespace Halvik::Realtime

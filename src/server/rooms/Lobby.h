#pragma once

#include "server/rooms/IdTable.h"
#include "server/rooms/Room.h"

namespace Rooms {

/// The rooms, and the ways into and out of them. A room lasts as long as it has a member. Clients repeat a request
/// until they hear its answer, so every operation may be repeated and then changes nothing.
class Lobby {
public:
    explicit Lobby(int16_t limit) : rooms(limit) {}

    /// Moves the client into a new room as its master.
    Error Create(Client& client, const RoomTerms& terms, Instant now);
    /// Puts the client into the admitting room that has waited longest. A client that has a room keeps it.
    Error Join(Client& client, const MatchmakingRanges& ranges, Instant now);
    void Leave(Client& client);

    int Count() const { return rooms.Count(); }

private:
    IdTable<Room> rooms;
};

} // namespace Rooms

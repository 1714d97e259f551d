#pragma once

#include "realtime/wire/Matchmaking.h"
#include "server/rooms/Client.h"

namespace Rooms {

/// What a creator asks for.
struct RoomTerms {
    uint8_t capacity = 0;
    std::chrono::seconds joinTimeout{};
    RoomPropertyBytes properties{};
    MatchmakingParams matchmaking;

    bool operator==(const RoomTerms&) const = default;
};

/// Up to sixteen clients, which it does not own, and who among them is master.
class Room {
public:
    Room(int16_t id, const RoomTerms& terms, Instant now) : id(id), terms(terms), createdAt(now) {}

    int16_t Id() const { return id; }
    const RoomTerms& Terms() const { return terms; }
    Instant CreatedAt() const { return createdAt; }
    bool IsEmpty() const { return count == 0; }
    bool IsMaster(const Client& client) const { return &client == master; }
    bool Admits(const MatchmakingRanges& ranges, Instant now) const;

    /// By room index; a free slot is null.
    const std::array<Client*, MaxRoomSlots>& Slots() const { return slots; }

    /// The room must have a free slot, and the client be in no room.
    void Add(Client& client);
    void Remove(Client& client);

private:
    /// The first slot from `start` on, going round, that is `filled` or free.
    int NextSlot(int start, bool filled) const;

    int16_t id;
    RoomTerms terms;
    Instant createdAt;
    std::array<Client*, MaxRoomSlots> slots{};
    const Client* master = nullptr;
    int count = 0;
    int lastGiven = NoIndex;
};

} // namespace Rooms

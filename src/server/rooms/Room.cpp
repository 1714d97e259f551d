#include "server/rooms/Room.h"

#include <algorithm>

namespace Rooms {

bool Room::Admits(const MatchmakingRanges& ranges, Instant now) const
{
    return count < std::min<int>(terms.capacity, MaxRoomSlots) && now < createdAt + terms.joinTimeout &&
           ranges.Contains(terms.matchmaking);
}

void Room::Add(Client& client)
{
    // Members are not told when somebody leaves, and would not greet a newcomer under an index they think they know.
    // So the indices go round instead of reusing the one just freed.
    lastGiven = NextSlot(lastGiven + 1, false);
    slots[lastGiven] = &client;
    client.room = this;
    client.index = static_cast<int8_t>(lastGiven);
    if (++count == 1)
        master = &client;
}

void Room::Remove(Client& client)
{
    slots[client.index] = nullptr;
    --count;
    if (IsMaster(client))
        master = IsEmpty() ? nullptr : slots[NextSlot(client.index, true)];
    client.room = nullptr;
    client.index = NoIndex;
}

int Room::NextSlot(int start, bool filled) const
{
    int index = start % MaxRoomSlots;
    while ((slots[index] != nullptr) != filled)
        index = (index + 1) % MaxRoomSlots;
    return index;
}

} // namespace Rooms

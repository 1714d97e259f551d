/*
 * Opens, fills and closes rooms, keeping `Client::room` and the table in step through Room's Add
 * and Remove.
 */
#include "server/rooms/Lobby.h"

namespace Rooms {

Error Lobby::Create(Client& client, const RoomTerms& terms, Instant now)
{
    if (terms.capacity == 0 || terms.joinTimeout.count() == 0)
        return Error::Invalid;
    if (client.room && client.room->IsMaster(client) && client.room->Terms() == terms)
        return Error::NoError;
    if (rooms.IsFull())
        return Error::IsFull;
    // Left only after the checks, so a refused client keeps its old room.
    Leave(client);
    rooms.Add([&](int16_t id) { return Room(id, terms, now); }).Add(client);
    return Error::NoError;
}

Error Lobby::Join(Client& client, const MatchmakingRanges& ranges, Instant now)
{
    if (client.room)
        return Error::NoError;
    Room* oldest = nullptr;
    // Rooms come in order of id, so of two made at the same instant the lower id wins.
    for (auto& [id, room] : rooms)
        if (room.Admits(ranges, now) && (!oldest || room.CreatedAt() < oldest->CreatedAt()))
            oldest = &room;
    if (!oldest)
        return Error::JoinFailed;
    oldest->Add(client);
    return Error::NoError;
}

void Lobby::Leave(Client& client)
{
    Room* room = client.room;
    if (!room)
        return;
    // This clears `client.room`, hence the copy taken above.
    room->Remove(client);
    if (room->IsEmpty())
        rooms.Erase(room->Id());
}

} // namespace Rooms

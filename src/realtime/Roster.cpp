/*
 * Fills, ages and empties the player slots of a room, and announces each change through Radio's
 * events once the slot already shows it.
 */
#include "realtime/Roster.h"

#include "realtime/Radio.h"

#include <algorithm>

namespace Halvik::Realtime::Internal {

int Roster::Count() const
{
    // Subtracts the empty slots: 13 nulls among 16 leave 3 players.
    return MaxRoomSlots - static_cast<int>(std::ranges::count(players, Shared<NetPlayer>{}));
}

void Roster::AddPlayer(int8_t id, std::string playerName)
{
    if (At(id))
        return;
    // The own index reuses the lasting object, so references to it stay valid from room to room.
    const auto player = id == Radio::PlayerId() ? myPlayer : std::make_shared<NetPlayer>();
    players[id] = player;
    player->SetId(id);
    player->SetName(std::move(playerName));
    player->Stamptime();
    Radio::OnPlayerConnected(player);
}

void Roster::RemoveAll()
{
    for (int index = 0; index < MaxRoomSlots; ++index)
        RemovePlayer(index);
}

void Roster::Age(float activeTimeout, float removeTimeout)
{
    // The own player is skipped before Update, so it cannot time out.
    for (int index = 0; index < MaxRoomSlots; ++index)
        if (const auto player = At(index); player && player->IsOther() && player->Update(activeTimeout) > removeTimeout)
            RemovePlayer(index);
}

void Roster::RemovePlayer(int index)
{
    // An empty slot raises no event, which lets RemoveAll visit them all.
    if (const auto player = std::exchange(players[index], nullptr))
        Radio::OnPlayerRemoved(player);
}

} // namespace Halvik::Realtime::Internal

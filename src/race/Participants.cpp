/*
 * Looks up and changes the list in RaceInfo::players, which is the only state here. Places are
 * counted against specs.maxPlayers, so the specs must be filled before the two size checks mean
 * anything. AddRemote itself checks neither for a free place nor for a member already listed;
 * FindRemote, HasFreePlace and RemoveFirstBot let a caller settle that first.
 */
#include "race/Participants.h"

#include "realtime/NetPlayer.h"

#include <algorithm>

namespace Participants {

Shared<RaceInfo::PlayerInfo> FindRemote(const Halvik::Realtime::NetPlayer& member)
{
    // The local player has a net member too, so it is skipped by its flag; bots are skipped by
    // their null net. Members are matched by Id, not by pointer.
    for (const auto& player : RaceInfo::players)
        if (!player->isPlayer && player->net && player->net->Id() == member.Id())
            return player;
    return nullptr;
}

Shared<RaceInfo::PlayerInfo> AddRemote(Shared<Halvik::Realtime::NetPlayer> member)
{
    const auto participant = std::make_shared<RaceInfo::PlayerInfo>();
    participant->net = std::move(member);
    RaceInfo::players.push_back(participant);
    return participant;
}

bool HasFreePlace()
{
    // With maxPlayers at 4, three participants leave a place, four are neither short nor overfull,
    // and five are overfull.
    return RaceInfo::players.size() < RaceInfo::specs.maxPlayers;
}

bool IsOverfull()
{
    return RaceInfo::players.size() > RaceInfo::specs.maxPlayers;
}

bool RemoveFirstBot()
{
    const auto bot = std::ranges::find_if(RaceInfo::players, &RaceInfo::PlayerInfo::isBot);
    if (bot == RaceInfo::players.end())
        return false;
    // Only the list's hold on the bot ends here; other Shared pointers keep it alive. Iterators
    // into the list from the bot onward become invalid.
    RaceInfo::players.erase(bot);
    return true;
}

} // namespace Participants

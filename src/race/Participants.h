#pragma once

#include "race/RaceInfo.h"

/// How RaceInfo::players is filled before a race: people as they announce themselves, bots in the places left over.
namespace Participants {

/// The participant in that member's place of the room, or null.
Shared<RaceInfo::PlayerInfo> FindRemote(const Halvik::Realtime::NetPlayer& member);
/// The caller gives it its record.
Shared<RaceInfo::PlayerInfo> AddRemote(Shared<Halvik::Realtime::NetPlayer> member);

bool HasFreePlace();
bool IsOverfull();
/// False when there is no bot.
bool RemoveFirstBot();

} // namespace Participants

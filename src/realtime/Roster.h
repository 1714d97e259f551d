#pragma once

#include "engine/base/Object.h"
#include "realtime/NetPlayer.h"
#include "realtime/wire/Protocol.h"

namespace Halvik::Realtime::Internal {

/// The sixteen player slots, by room index. Filling and emptying one raises `Radio`'s events, after the change.
class Roster {
public:
    const Shared<NetPlayer>& MyPlayer() const { return myPlayer; }
    /// Null for an empty slot.
    Shared<NetPlayer> At(int index) const { return players.at(index); }
    int Count() const;

    /// A filled slot stays as it is. The own index gets `MyPlayer`.
    void AddPlayer(int8_t id, std::string playerName);
    void RemoveAll();
    /// Refreshes the other members' `IsActive` and removes those silent for longer than `removeTimeout`.
    void Age(float activeTimeout, float removeTimeout);

private:
    void RemovePlayer(int index);

    const Shared<NetPlayer> myPlayer = std::make_shared<NetPlayer>();
    std::array<Shared<NetPlayer>, MaxRoomSlots> players;
};

} // namespace Halvik::Realtime::Internal

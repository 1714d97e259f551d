#pragma once

namespace Halvik {

enum class Party { Friend = 8, Enemy = 9 };

namespace PartyExtension {

constexpr int AsInt(Party self)
{
    return static_cast<int>(self);
}

constexpr bool IsEnemy(Party self)
{
    return self == Party::Enemy;
}

constexpr bool IsFriend(Party self)
{
    return self == Party::Friend;
}

constexpr Party Opponent(Party self)
{
    return IsFriend(self) ? Party::Enemy : Party::Friend;
}

/// The party that self means by target: an enemy's friends are our enemies.
constexpr Party TargetParty(Party self, Party target)
{
    return IsEnemy(self) ? Opponent(target) : target;
}

} // namespace PartyExtension
} // namespace Halvik

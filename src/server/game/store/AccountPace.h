#pragma once

#include "server/Pace.h"
#include "server/game/store/Database.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace GameServer {

/// How fast one address may make new accounts, which cost nothing and stay: in a burst of a few hundred, as the
/// players behind one router or carrier each install the game, and then one every few seconds. Kept in memory only.
class AccountPace {
public:
    static constexpr int Burst = 200;
    static constexpr UnixSeconds Interval = 6;

    /// Takes one new account from the address's pace, when it has one left.
    bool Admits(std::string_view address, UnixSeconds now);

private:
    std::unordered_map<std::string, Pace<UnixSeconds>> paces;
    UnixSeconds lastSweep = 0;
};

} // namespace GameServer

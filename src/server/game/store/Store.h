#pragma once

#include "server/game/store/AccountPace.h"
#include "server/game/store/Accounts.h"
#include "server/game/store/Friends.h"
#include "server/game/store/GuessThrottle.h"
#include "server/game/store/League.h"
#include "server/game/store/Marks.h"
#include "server/game/store/Saves.h"

namespace GameServer {

/// Everything that the game server remembers, in an existing folder. For one thread at a time; the caller brackets
/// its changes with `database.Begin()`.
struct Store {
    static constexpr const char* DatabaseFile = "outpace.db";

    explicit Store(const std::string& folder)
        : database{folder + "/" + DatabaseFile}, secret{folder + "/secret.key", database}
    {
    }

    Database database;
    Secret secret;
    Accounts accounts{database, secret};
    Saves saves{database};
    League league{database};
    Marks marks{database};
    Friends friends{database};
    GuessThrottle guesses;
    AccountPace newAccounts;
};

} // namespace GameServer

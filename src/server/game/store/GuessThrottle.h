#pragma once

#include "server/game/store/Database.h"

#include <unordered_map>

namespace GameServer {

/// Slows the guessing of transfer keys. After a few wrong guesses that involve an account, every further one shuts it
/// out of transfers for twice as long as the one before, up to a few minutes. Kept in memory only.
class GuessThrottle {
public:
    bool Allows(AccountId account, UnixSeconds now) const;
    void NoteFailure(AccountId account, UnixSeconds now);

private:
    struct Failures {
        int count = 0;
        UnixSeconds latest = 0;
    };

    std::unordered_map<AccountId, Failures> failures;
    UnixSeconds lastSweep = 0;
};

} // namespace GameServer

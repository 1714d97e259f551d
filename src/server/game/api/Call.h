#pragma once

#include "server/game/api/Params.h"
#include "server/game/api/Refusal.h"
#include "server/game/store/Store.h"

namespace GameServer {

/// One request to an endpoint, inside its transaction.
struct Call {
    Store& store;
    const Params& params;
    std::string_view token;
    UnixSeconds now = 0;
    std::string_view from; ///< The caller's address.
    AccountId caller = 0;  ///< Set for the endpoints that are for players only.

    /// The account that the parameter "username" names.
    AccountId NamedPlayer() const { return Required(store.accounts.FindByName(params.Line("username"))); }
};

} // namespace GameServer

#pragma once

#include "server/game/store/Database.h"

#include <string>

namespace GameServer {

/// What any player may know of an account.
struct Profile {
    std::string username;
    std::string nickname;
    std::string status;
    std::string avatar;

    /// Reads the columns of the same names.
    static Profile From(const Row& row)
    {
        return {row.getColumn("username").getString(), row.getColumn("nickname").getString(),
                row.getColumn("status").getString(), row.getColumn("avatar").getString()};
    }
};

} // namespace GameServer

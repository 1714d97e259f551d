#pragma once

#include "server/game/store/Database.h"

namespace GameServer {

/// The players' saved games: two texts each, which the game compresses and the server never looks into.
class Saves {
public:
    struct Upload {
        int gems = 0;
        int golds = 0;
        std::string privateData;
        std::string publicData;
    };

    explicit Saves(Database& database) : database{database} {}

    /// An empty text, which the game sends when it could not compress one, leaves the stored text as it is.
    void Store(AccountId account, const Upload& upload);

    /// Both are empty until the first upload.
    std::string PrivateData(AccountId account);
    std::string PublicData(AccountId account);

private:
    Database& database;
};

} // namespace GameServer

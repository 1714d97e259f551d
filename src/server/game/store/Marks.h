#pragma once

#include "server/game/store/Database.h"

#include <vector>

namespace GameServer {

/// The views and likes that players leave on each other's cars. They are kept for each viewer, so neither a repeated
/// request nor a second visit counts twice.
class Marks {
public:
    struct Car {
        int id = 0;
        int views = 0;
        int likes = 0;
        bool viewedByCaller = false;
        bool likedByCaller = false;
    };

    explicit Marks(Database& database) : database{database} {}

    /// Records a view. A `like` above 0 likes the car, one below 0 takes the like back, and 0 leaves it as it is.
    void Leave(AccountId owner, int car, AccountId viewer, int like);

    /// Every car of the owner that somebody has viewed.
    std::vector<Car> CarsOf(AccountId owner, AccountId caller);

private:
    Database& database;
};

} // namespace GameServer

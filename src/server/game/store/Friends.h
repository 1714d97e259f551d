#pragma once

#include "server/game/store/Profile.h"

#include <optional>
#include <vector>

namespace GameServer {

/// Friendships, which need both players' consent: each one adds the other, and until both have, the first add is a
/// request that shows in no list. Each friend can leave one text for the other, which stays until it is replaced.
class Friends {
public:
    static constexpr int MaxFriends = 200;

    struct Friendship {
        std::int64_t id = 0;
        Profile profile;
        std::string data; ///< What this friend left for the owner.
    };

    explicit Friends(Database& database) : database{database} {}

    /// The owner's side of the friendship, which counts once `other` has added the owner too; nothing when the two
    /// are the same player, or the owner has added as many as a list holds.
    std::optional<Friendship> Add(AccountId owner, AccountId other);

    /// The friendships that both sides have agreed to.
    std::vector<Friendship> Of(AccountId owner);

    /// False when the two are not friends.
    bool Post(AccountId sender, AccountId receiver, const std::string& data);

    /// Nothing when the friendship is not one of the owner's.
    std::optional<std::string> Pick(AccountId owner, std::int64_t friendship);

private:
    std::optional<Friendship> Find(AccountId owner, AccountId other);
    bool IsFull(AccountId owner);

    Database& database;
};

} // namespace GameServer

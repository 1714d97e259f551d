#include "server/game/store/Friends.h"

namespace GameServer {
namespace {

Friends::Friendship ReadFriendship(const Row& row)
{
    return {row.getColumn("friendship").getInt64(), Profile::From(row), row.getColumn("data").getString()};
}

} // namespace

std::optional<Friends::Friendship> Friends::Add(AccountId owner, AccountId other)
{
    if (owner != other && !IsFull(owner) && !IsFull(other))
        database.Run("INSERT OR IGNORE INTO friendships (owner, friend) VALUES (?1, ?2), (?2, ?1)", owner, other);
    return Find(owner, other);
}

std::vector<Friends::Friendship> Friends::Of(AccountId owner)
{
    Row rows = database.Select("SELECT f.id AS friendship, data, a.* FROM friendships f "
                               "JOIN accounts a ON a.id = friend WHERE owner = ? ORDER BY f.id",
                               owner);
    std::vector<Friendship> friendships;
    while (rows.executeStep())
        friendships.push_back(ReadFriendship(rows));
    return friendships;
}

bool Friends::Post(AccountId sender, AccountId receiver, const std::string& data)
{
    return database.Run("UPDATE friendships SET data = ? WHERE owner = ? AND friend = ?", data, receiver, sender) > 0;
}

std::optional<std::string> Friends::Pick(AccountId owner, std::int64_t friendship)
{
    Row row = database.Select("SELECT data FROM friendships WHERE id = ? AND owner = ?", friendship, owner);
    return row.executeStep() ? std::optional{row.getColumn(0).getString()} : std::nullopt;
}

std::optional<Friends::Friendship> Friends::Find(AccountId owner, AccountId other)
{
    Row row = database.Select("SELECT f.id AS friendship, data, a.* FROM friendships f "
                              "JOIN accounts a ON a.id = friend WHERE owner = ? AND friend = ?",
                              owner, other);
    return row.executeStep() ? std::optional{ReadFriendship(row)} : std::nullopt;
}

bool Friends::IsFull(AccountId owner)
{
    return database.Number("SELECT count(*) FROM friendships WHERE owner = ?", owner) >= MaxFriends;
}

} // namespace GameServer

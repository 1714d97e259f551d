/*
 * Keeps a friendship as two rows, one for each owner, and counts it only when both are there. Add
 * writes the caller's row alone, while Of, Post and Pick look for the opposite row with EXISTS.
 */
#include "server/game/store/Friends.h"

namespace GameServer {
namespace {

// The queries rename f.id to friendship because a.* brings the account's own id column along.
Friends::Friendship ReadFriendship(const Row& row)
{
    return {row.getColumn("friendship").getInt64(), Profile::From(row), row.getColumn("data").getString()};
}

} // namespace

std::optional<Friends::Friendship> Friends::Add(AccountId owner, AccountId other)
{
    // Adding the same player again keeps the row with its id and text. With a full list nothing is
    // inserted, but a row made earlier is still found below.
    if (owner != other && !IsFull(owner))
        database.Run("INSERT OR IGNORE INTO friendships (owner, friend) VALUES (?, ?)", owner, other);
    return Find(owner, other);
}

std::vector<Friends::Friendship> Friends::Of(AccountId owner)
{
    Row rows = database.Select("SELECT f.id AS friendship, data, a.* FROM friendships f "
                               "JOIN accounts a ON a.id = friend WHERE owner = ?1 "
                               "AND EXISTS (SELECT 1 FROM friendships WHERE owner = f.friend AND friend = ?1) "
                               "ORDER BY f.id",
                               owner);
    std::vector<Friendship> friendships;
    while (rows.executeStep())
        friendships.push_back(ReadFriendship(rows));
    return friendships;
}

bool Friends::Post(AccountId sender, AccountId receiver, const std::string& data)
{
    // The text goes into the receiver's row: when 3 posts to 8, the row with owner 8 and friend 3
    // changes.
    return database.Run("UPDATE friendships SET data = ?1 WHERE owner = ?2 AND friend = ?3 "
                        "AND EXISTS (SELECT 1 FROM friendships WHERE owner = ?3 AND friend = ?2)",
                        data, receiver, sender) > 0;
}

std::optional<std::string> Friends::Pick(AccountId owner, std::int64_t friendship)
{
    // A friend who has left nothing yet gives the empty text, not nullopt.
    Row row = database.Select("SELECT data FROM friendships f WHERE id = ?1 AND owner = ?2 "
                              "AND EXISTS (SELECT 1 FROM friendships WHERE owner = f.friend AND friend = ?2)",
                              friendship, owner);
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
    // Requests that were never answered count towards the limit too.
    return database.Number("SELECT count(*) FROM friendships WHERE owner = ?", owner) >= MaxFriends;
}

} // namespace GameServer

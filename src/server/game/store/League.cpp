/*
 * Runs the weekly seasons over the standings table and turns a finished one into results. Only
 * Advance compares the clock with the stored season, so it has to be called before the other
 * methods if they are to see the right week. Enter gives a player a row on demand, which means
 * that InfoOf and LeaderboardOf can write as well as read. League order is the higher score first
 * and then the lower arrival, and ranks come from the tallies that the database triggers maintain.
 */
#include "server/game/store/League.h"

#include <algorithm>
#include <limits>

namespace GameServer {
namespace {

// Seasons change on Mondays at 00:00 UTC, and Unix time began on a Thursday.
constexpr UnixSeconds FirstMonday = 4 * 24 * 60 * 60;

constexpr int LegendCount = 3;
constexpr int ListLength = 100;
constexpr int NeighboursEachSide = 10;
// As the excluded upper end of a range it leaves nobody above, so the first rank of the list is 1.
constexpr std::int64_t AboveEveryScore = std::numeric_limits<std::int64_t>::max();

/// Rows in league order become entries with consecutive ranks.
std::vector<League::Entry> ReadEntries(Row rows, int firstRank)
{
    std::vector<League::Entry> entries;
    for (int rank = firstRank; rows.executeStep(); ++rank)
        entries.push_back({Profile::From(rows), {rows.getColumn("score").getInt(), rank}});
    return entries;
}

} // namespace

void League::Advance(UnixSeconds now)
{
    const std::int64_t stored = Season();
    // With now at 1000000, 654400 seconds have passed since the first Monday, which is one whole
    // week, so the season is 1.
    const std::int64_t season = (now - FirstMonday) / SeasonSeconds;
    if (season <= stored)
        return;
    // This must run before the standings are emptied. It replaces a player's earlier result,
    // claimed or not, and the new row starts unclaimed.
    database.Run("INSERT OR REPLACE INTO results (account, season, score, rank) "
                 "SELECT account, ?, score, row_number() OVER (ORDER BY score DESC, arrival) FROM standings",
                 stored);
    // Because the table has delete triggers, SQLite removes the rows one by one and the tallies
    // fall back to 0 with them.
    database.Run("DELETE FROM standings");
    database.Run("INSERT OR REPLACE INTO facts VALUES ('season', ?)", season);
}

League::Info League::InfoOf(AccountId account)
{
    const Standing standing = Enter(account);
    Info info{FirstMonday + Season() * SeasonSeconds, {standing.score, RankOf(standing)}};
    Row result = database.Select("SELECT score, rank FROM results WHERE account = ? AND NOT claimed", account);
    if (result.executeStep())
        info.unclaimed = {result.getColumn(0).getInt(), result.getColumn(1).getInt()};
    return info;
}

League::Leaderboard League::LeaderboardOf(AccountId account, int minScore, int maxScore)
{
    const Standing standing = Enter(account);
    Row legends = database.Select("SELECT accounts.*, score FROM results JOIN accounts ON id = account "
                                  "WHERE season = (SELECT max(season) FROM results) ORDER BY rank LIMIT ?",
                                  LegendCount);
    return {ReadEntries(std::move(legends), 1), Best(0, AboveEveryScore), Neighbours(standing),
            Best(minScore, maxScore)};
}

int League::AddScore(AccountId account, int expectedScore, int gain)
{
    const int stored = Enter(account).score;
    // A gain of 0 returns early so that the player keeps their arrival, and with it their place
    // among ties.
    if (stored != expectedScore || gain == 0)
        return stored;
    // The sum is made in 64 bits so that it cannot overflow before it is clamped. A stored 10 with
    // a gain of -30 becomes 0.
    const auto score =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{stored} + gain, 0, std::numeric_limits<int>::max()));
    // The new row gets an arrival after all the others. A player at 0 who loses stays at 0, but
    // falls behind everybody tied there.
    database.Run("DELETE FROM standings WHERE account = ?", account);
    return Arrive(account, score).score;
}

std::optional<int> League::PostScore(AccountId account, int expectedScore, int gain, UnixSeconds now)
{
    // Rises comes last because it records the time when it agrees. A repeated post with an
    // outdated score therefore uses up no wait, and AddScore answers it with the stored score.
    // Losses are not held back.
    if (gain > 0 && Enter(account).score == expectedScore && !Rises(account, gain, now))
        return std::nullopt;
    return AddScore(account, expectedScore, gain);
}

void League::Claim(AccountId account)
{
    database.Run("UPDATE results SET claimed = 1 WHERE account = ?", account);
}

bool League::Rises(AccountId account, int gain, UnixSeconds now)
{
    if (gain > RaceGain)
        return false;
    // After a rise at 1000 the next is accepted from 1060 on. A refusal leaves the noted time
    // alone, so trying early does not lengthen the wait.
    Row latest = database.Select("SELECT risen FROM rises WHERE account = ?", account);
    if (latest.executeStep() && now < latest.getColumn(0).getInt64() + ShortestRaceSeconds)
        return false;
    database.Run("INSERT OR REPLACE INTO rises VALUES (?, ?)", account, now);
    return true;
}

std::int64_t League::Season()
{
    return database.Number("SELECT value FROM facts WHERE name = 'season'");
}

League::Standing League::Enter(AccountId account)
{
    Row row = database.Select("SELECT score, arrival FROM standings WHERE account = ?", account);
    if (row.executeStep())
        return {row.getColumn(0).getInt(), row.getColumn(1).getInt64()};
    return Arrive(account, StartScore);
}

League::Standing League::Arrive(AccountId account, int score)
{
    database.Run("INSERT INTO standings (account, score) VALUES (?, ?)", account, score);
    return {score, database.LastInsertedId()};
}

int League::PlayersFrom(std::int64_t score)
{
    // The sum over no rows is null, which reads as 0.
    return static_cast<int>(database.Number("SELECT sum(players) FROM tallies WHERE score >= ?", score));
}

int League::RankOf(const Standing& standing)
{
    // Those who reached the score first: the whole blocks of arrivals before the player's, then the player's own.
    const std::int64_t block = standing.arrival >> TieBlockBits;
    // For arrival 2500 the tallies cover blocks 0 and 1, and the rows from 2048 to 2499 are
    // counted singly. With 5 players on higher scores and 3 tied ahead, the rank is 9.
    const auto tiedAhead =
        database.Number("SELECT (SELECT coalesce(sum(players), 0) FROM tie_tallies WHERE score = ?1 AND block < ?2) + "
                        "(SELECT count(*) FROM standings WHERE score = ?1 AND arrival >= ?2 << ?3 AND arrival < ?4)",
                        standing.score, block, TieBlockBits, standing.arrival);
    return PlayersFrom(std::int64_t{standing.score} + 1) + static_cast<int>(tiedAhead) + 1;
}

std::vector<League::Entry> League::Best(std::int64_t minScore, std::int64_t maxScore)
{
    // The list starts behind everybody at or above maxScore: if 40 players are, its first entry
    // has rank 41.
    return ReadEntries(database.Select("SELECT accounts.*, score FROM standings JOIN accounts ON id = account "
                                       "WHERE score >= ? AND score < ? ORDER BY score DESC, arrival LIMIT ?",
                                       minScore, maxScore, ListLength),
                       PlayersFrom(maxScore) + 1);
}

std::vector<League::Entry> League::Neighbours(const Standing& standing)
{
    // Four short walks of the index away from the player, where one ordered query would pass everybody ahead.
    constexpr auto Sql = R"sql(
        WITH ahead AS (
            SELECT * FROM (SELECT * FROM standings WHERE score = ?1 AND arrival < ?2 ORDER BY arrival DESC LIMIT ?3)
            UNION ALL
            SELECT * FROM (SELECT * FROM standings WHERE score > ?1 ORDER BY score, arrival DESC LIMIT ?3)
            ORDER BY score, arrival DESC LIMIT ?3),
        onwards AS (
            SELECT * FROM (SELECT * FROM standings WHERE score = ?1 AND arrival >= ?2 ORDER BY arrival LIMIT ?3 + 1)
            UNION ALL
            SELECT * FROM (SELECT * FROM standings WHERE score < ?1 ORDER BY score DESC, arrival LIMIT ?3)
            ORDER BY score DESC, arrival LIMIT ?3 + 1)
        SELECT accounts.*, score FROM (SELECT * FROM ahead UNION ALL SELECT * FROM onwards)
        CROSS JOIN accounts ON id = account ORDER BY score DESC, arrival)sql";
    // The list holds up to ten players ahead, the player and up to ten behind. Rank 25 makes it
    // start at 15, while rank 4 has only three ahead and starts at 1.
    return ReadEntries(database.Select(Sql, standing.score, standing.arrival, NeighboursEachSide),
                       std::max(1, RankOf(standing) - NeighboursEachSide));
}

} // namespace GameServer

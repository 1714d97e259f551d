#include "server/game/store/League.h"

#include "driver/TemporaryFolder.h"
#include "server/game/store/Database.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace GameServer;

struct Standing {
    AccountId account = 0;
    int score = 0;
    int arrival = 0;
};

/// Ranks as the league gives them: by score, and among equal scores by who reached it first.
std::vector<int> RanksOf(std::vector<Standing> standings)
{
    std::ranges::sort(standings, [](const Standing& one, const Standing& other) {
        return one.score != other.score ? one.score > other.score : one.arrival < other.arrival;
    });
    std::vector<int> ranks(standings.size() + 1);
    for (std::size_t place = 0; place < standings.size(); ++place)
        ranks[static_cast<std::size_t>(standings[place].account)] = static_cast<int>(place) + 1;
    return ranks;
}

std::vector<int> RanksIn(League& league, std::size_t players)
{
    std::vector<int> ranks(players + 1);
    for (AccountId account = 1; account <= static_cast<AccountId>(players); ++account)
        ranks[static_cast<std::size_t>(account)] = league.InfoOf(account).current.rank;
    return ranks;
}

/// More players than three blocks of arrivals hold, most of them tied at the start: some move on, and some come back
/// to it later, so that the tied lie in every block and leave gaps in the first ones.
TEST(League, TiedPlayersRankByTheirArrivalHoweverManyTheyAre)
{
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/league.db";
    constexpr int Players = 3 * (1 << TieBlockBits) + 100;
    std::vector<Standing> standings;
    int arrivals = 0;
    {
        Database database{path};
        League league{database};
        SQLite::Transaction transaction = database.Begin();
        for (AccountId account = 1; account <= Players; ++account) {
            database.Run("INSERT INTO accounts (id, username) VALUES (?, ?)", account, std::to_string(account));
            league.InfoOf(account);
            standings.push_back({account, League::StartScore, ++arrivals});
        }
        for (Standing& standing : standings) {
            if (standing.account % 5 == 0)
                standing = {standing.account, league.AddScore(standing.account, League::StartScore, 10), ++arrivals};
            if (standing.account % 15 == 0)
                standing = {standing.account, league.AddScore(standing.account, standing.score, -10), ++arrivals};
        }
        transaction.commit();
        ASSERT_EQ(RanksIn(league, Players), RanksOf(standings));

        // A file from before the blocks were counted.
        database.Run("DROP TRIGGER tie_tally_arrival");
        database.Run("DROP TRIGGER tie_tally_departure");
        database.Run("DROP TABLE tie_tallies");
    }
    Database database{path};
    League league{database};
    EXPECT_EQ(RanksIn(league, Players), RanksOf(standings));
}

} // namespace

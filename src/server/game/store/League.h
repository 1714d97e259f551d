#pragma once

#include "server/game/store/Profile.h"

#include <optional>
#include <vector>

namespace GameServer {

/// The weekly league. A player enters the running season with their first league call of the week. Ranks are never
/// shared: of two players with the same score, the one who reached it first is ahead.
class League {
public:
    static constexpr int StartScore = 1000;
    static constexpr int MaxGain = 100;
    static constexpr int SeasonSeconds = 7 * 24 * 60 * 60;
    /// The most that one race adds to a score: the points of a win.
    static constexpr int RaceGain = 30;
    /// The least time from the end of one league race to the end of the next: a race lasts 55 s, and even a player
    /// who joins a room in its last moment waits the 5 s before the start in which the map loads.
    static constexpr UnixSeconds ShortestRaceSeconds = 60;

    struct Place {
        int score = 0;
        int rank = 0;
    };

    struct Info {
        UnixSeconds startTime = 0;
        Place current;
        Place unclaimed; ///< Of the player's latest finished season; zeros when no reward waits.
    };

    struct Entry {
        Profile profile;
        Place place;
    };

    struct Leaderboard {
        std::vector<Entry> legends;    ///< The podium of the latest finished season.
        std::vector<Entry> top;        ///< The best of all players.
        std::vector<Entry> neighbours; ///< The caller and the players just ahead and behind.
        std::vector<Entry> range;      ///< The best of the players in the asked range of scores.
    };

    explicit League(Database& database) : database{database} {}

    /// Closes the stored season when `now` lies after it. A clock that was set back reopens nothing.
    void Advance(UnixSeconds now);

    Info InfoOf(AccountId account);

    /// The range holds `minScore` and ends before `maxScore`.
    Leaderboard LeaderboardOf(AccountId account, int minScore, int maxScore);

    /// Adds the gain only while `expectedScore` is the stored one, so a repeated post counts once. Answers the stored
    /// score, which never falls below 0.
    int AddScore(AccountId account, int expectedScore, int gain);

    /// A player's post, which adds the gain as `AddScore` does, but rises no faster than races are run: by at most
    /// `RaceGain`, and `ShortestRaceSeconds` after the latest rise. Nothing when the gain would rise faster.
    std::optional<int> PostScore(AccountId account, int expectedScore, int gain, UnixSeconds now);

    void Claim(AccountId account);

private:
    struct Standing {
        int score = 0;
        std::int64_t arrival = 0;
    };

    /// Notes a rise by `gain` now, when a race could have earned it.
    bool Rises(AccountId account, int gain, UnixSeconds now);
    std::int64_t Season();
    Standing Enter(AccountId account);
    Standing Arrive(AccountId account, int score);
    int PlayersFrom(std::int64_t score);
    int RankOf(const Standing& standing);
    std::vector<Entry> Best(std::int64_t minScore, std::int64_t maxScore);
    std::vector<Entry> Neighbours(const Standing& standing);

    Database& database;
};

} // namespace GameServer

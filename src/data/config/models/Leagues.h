#pragma once

#include "core/helpers/Vector4Int.h"

namespace Config::Models {

/// Three tables by league, lowest first. Every Vector4Int goes by finishing position, and chances are in percent.
struct Leagues {
    struct Info {
        std::string title;
        int startScore = 0;
        /// The worst rank on the leaderboard that is admitted; 0 admits any.
        int startRank = 0;
        int startGroup = 0;
        Vector4Int positionScores;
        HALVIK_RECORD(Info, title, startScore, startRank, startGroup, positionScores)
    };

    struct RaceRewards {
        std::string title;
        Vector4Int coins;
        Vector4Int gemChance;
        Vector4Int gems;
        Vector4Int cardChance;
        Vec2i cardsParam{0, 20};
        Vector4Int customeChance;
        Vector4Int cardLootFactor;
        HALVIK_RECORD(RaceRewards, title, coins, gemChance, gems, cardChance, cardsParam, customeChance, cardLootFactor)
    };

    /// What the end of a season pays.
    struct LeagueReward {
        std::string title;
        int rewardGem = 0;
        int rewardCoin = 0;
        int rewardCards = 0;
        Vec2i cardsGroups{0, 20};
        HALVIK_RECORD(LeagueReward, title, rewardGem, rewardCoin, rewardCards, cardsGroups)
    };

    std::vector<Info> infos;
    std::vector<RaceRewards> raceRewards;
    std::vector<LeagueReward> leagueRewards;
    HALVIK_RECORD(Leagues, infos, raceRewards, leagueRewards)
};

} // namespace Config::Models

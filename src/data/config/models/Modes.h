#pragma once

#include "engine/base/Fields.h"

namespace Config::Models {

/// What one finishing position earns. Chances are in percent.
struct Rewards {
    int gems = 0;
    int coins = 0;
    int gemChance = 0;
    int racerCardChance = 0;
    int customeChance = 0;
    HALVIK_RECORD(Rewards, gems, coins, gemChance, racerCardChance, customeChance)
};

struct FreeDrive {
    /// In seconds.
    int duration = 60;
    /// By finishing position.
    std::vector<Rewards> rewards;
    HALVIK_RECORD(FreeDrive, duration, rewards)
};

/// A reward that grows along a series: base + level × level ratio + difficulty × difficulty ratio, in gems with
/// gemsChance percent and otherwise in coins.
struct SequentialRewards {
    int seed = 0;
    int coinsBase = 1100;
    int coinsLevelRatio = 75;
    int coinsDifficultyRatio = 100;
    int gemsChance = 15;
    int gemsBase = 5;
    int gemsLevelRatio = 1;
    int gemsDifficultyRatio = 5;
    HALVIK_RECORD(SequentialRewards, seed, coinsBase, coinsLevelRatio, coinsDifficultyRatio, gemsChance, gemsBase,
                  gemsLevelRatio, gemsDifficultyRatio)
};

struct SequentialRaces : SequentialRewards {
    int count = 25;
    HALVIK_FIELDS(SequentialRaces, SequentialRewards, count)
};

struct DailyRaces : SequentialRaces {
    HALVIK_FIELDS(DailyRaces, SequentialRaces)
};

/// The ladder, whose opponents' power grows in the same way as the rewards.
struct StairyRaces : SequentialRaces {
    int powerBase = 1000;
    int powerLevelRatio = 35;
    int powerDifficultyRatio = 1500;
    HALVIK_FIELDS(StairyRaces, SequentialRaces, powerBase, powerLevelRatio, powerDifficultyRatio)
};

struct StoryRaces : StairyRaces {
    HALVIK_FIELDS(StoryRaces, StairyRaces)
};

struct DailyMissions : SequentialRewards {
    HALVIK_FIELDS(DailyMissions, SequentialRewards)
};

} // namespace Config::Models

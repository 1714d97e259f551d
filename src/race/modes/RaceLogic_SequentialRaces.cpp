/*
 * Turns a player's counter into a level and settles the race driven on it. The same counter and
 * configuration lead to the same draws, which is how separate objects agree on a level. DrawLevel
 * fills in both prizes, the constructor then keeps one of them, and SettleLevel pays what is left
 * to a winner.
 */
#include "race/modes/RaceLogic_SequentialRaces.h"

#include "data/config/GlobalConfig.h"

RaceLogic_SequentialRaces::RaceLogic_SequentialRaces(int profileLevel, const Config::Models::SequentialRaces& config,
                                                     int baseDuration)
    : randomer{int64_t{profileLevel} + config.seed}
{
    constexpr int DurationSpread = 30;
    levelInfo = DrawLevel(profileLevel, config, randomer, baseDuration, DurationSpread);
    // Drawn after the level, so it doesn't disturb map, sky or duration. With a gemsChance of 30,
    // draws below 30 keep the gems and the others keep the coins.
    if (randomer.Int(0, 100) < config.gemsChance)
        levelInfo.rewardCoins = 0;
    else
        levelInfo.rewardGems = 0;
}

RaceLogic_SequentialRaces::LevelInfo RaceLogic_SequentialRaces::DrawLevel(int profileLevel,
                                                                          const Config::Models::SequentialRaces& config,
                                                                          Random& generator, int baseDuration,
                                                                          int durationSpread)
{
    // Not the number of maps in the build: a new map must not change the levels that players know.
    constexpr int MapsInSequence = 6;
    // At least 1, as it divides below. With a count of 5, profile level 12 is level 2 of
    // difficulty 2, and level 15 starts again at level 0 of difficulty 3.
    const int count = std::max(1, config.count);
    const int level = profileLevel % count;
    const int difficulty = profileLevel / count;
    // The initializers run in the order written, so the draws are map, sky, duration. Swapping
    // them would change the levels that a seed produces.
    return {
        .level = level,
        .difficulty = difficulty,
        .mapId = static_cast<uint8_t>(generator.Int(0, MapsInSequence)),
        .skyId = ConvertSkyIndexToSkyId(generator.Int(0, SkyIndexCount)),
        .duration = baseDuration + generator.Int(0, durationSpread),
        .rewardCoins = config.coinsBase + config.coinsDifficultyRatio * difficulty + config.coinsLevelRatio * level,
        .rewardGems = config.gemsBase + config.gemsDifficultyRatio * difficulty + config.gemsLevelRatio * level,
    };
}

// The order matters. The level's coins are assigned, not added, so the effort reward must follow
// them or a win would wipe it out, and crediting comes last to include everything. A loser gets
// the effort reward alone.
void RaceLogic_SequentialRaces::SettleLevel() const
{
    KeepScore();
    if (RaceInfo::Player->stats.IsWinner()) {
        RaceInfo::result.rewards.coins = levelInfo.rewardCoins;
        RaceInfo::result.rewards.gems = levelInfo.rewardGems;
    }
    AddEffortReward();
    CountRace();
    SetRewardsToProfile();
}

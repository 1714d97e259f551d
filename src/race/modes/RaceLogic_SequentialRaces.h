#pragma once

#include "engine/base/Random.h"
#include "race/modes/RaceLogic.h"

namespace Config::Models {
struct SequentialRaces;
}

/// The base of the modes that race one level after another. A level follows from the player's counter in the mode and
/// a configured seed, so the mode's screen and the race always agree on it.
class RaceLogic_SequentialRaces : public RaceLogic {
public:
    struct LevelInfo {
        /// The position in the sequence, and how many whole sequences lie behind.
        int level = 0;
        int difficulty = 0;
        uint8_t mapId = 0;
        uint8_t skyId = 0;
        int duration = 0;
        int rewardCoins = 0;
        int rewardGems = 0;
        int rewardKits = 0;
        int rewardCards = 0;
        int characterId = 0;
        RacerProfile racer;
        HALVIK_RECORD(LevelInfo, level, difficulty, mapId, skyId, duration, rewardCoins, rewardGems, rewardKits,
                      rewardCards, characterId, racer)
    };

    LevelInfo levelInfo;

protected:
    RaceLogic_SequentialRaces() = default;
    /// A level that pays either gems or coins.
    RaceLogic_SequentialRaces(int profileLevel, const Config::Models::SequentialRaces& config, int baseDuration);

    /// The level's place in the sequence, with its map, sky and duration and both its prizes.
    static LevelInfo DrawLevel(int profileLevel, const Config::Models::SequentialRaces& config, Random& generator,
                               int baseDuration, int durationSpread);

    /// Settles a race that was driven to its end. A winner gets the level's gems and coins.
    void SettleLevel() const;

    Random randomer;
};

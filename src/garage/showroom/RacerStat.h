#pragma once

#include "data/racers/RacerConfig.h"
#include "data/racers/RacerProfile.h"

/// One of a car's four upgradable stats, in the units that the player reads.
struct RacerStat {
    /// Speed, nitro, steering and body.
    static const std::array<RacerStat, 4> All;

    int Level(const RacerLevelData& levels) const { return (levels.*getLevel)(); }
    void SetLevel(RacerLevelData& levels, int level) const { (levels.*setLevel)(level); }
    int Value(const RacerConfig& config, int level) const { return FloorToInt(exactValue(config, level)); }
    /// The value as a fraction of the best that any car can reach.
    float Share(const RacerConfig& config, int level) const;
    /// In coins, for reaching that level.
    int Price(const RacerConfig& config, int level) const { return (config.*price)(level); }

    int (RacerLevelData::*getLevel)() const;
    void (RacerLevelData::*setLevel)(int);
    float (*exactValue)(const RacerConfig&, int level);
    int (RacerConfig::*price)(int) const;
};

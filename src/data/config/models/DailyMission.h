#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Format.h"

/// One of the day's challenges: targets on race statistics, over all races or for one kind of race.
struct DailyMission {
    /// One counter. In a mission x is the progress and y the target, 0 for none; z marks, for wins in a row, that the
    /// last race was won. In DailyMissionChances they are the weight, the least and the greatest target.
    struct Values {
        std::string ToString() const { return Format("{0}|{1}|{2}", x, y, z); }

        int x = 0;
        int y = 0;
        int z = 0;
        HALVIK_RECORD(Values, x, y, z)
    };

    struct Data {
        static constexpr int Count = 9;

        /// The counters in the order of their fields. Throws for an index out of range.
        Values& operator[](int index) { return this->*Member(index); }
        const Values& operator[](int index) const { return this->*Member(index); }

        Values races;
        Values wins;
        Values sequentialWin;
        Values outpaces;
        Values outpacesPerfect;
        Values outpacesPerfectSequential;
        Values nitro;
        Values nitroBoosts;
        Values nitroBoostsSequental;
        HALVIK_RECORD(Data, races, wins, sequentialWin, outpaces, outpacesPerfect, outpacesPerfectSequential, nitro,
                      nitroBoosts, nitroBoostsSequental)

    private:
        static Values Data::* Member(int index);
    };

    static constexpr int SetCount = 5;

    /// The sets of counters in the order of their fields. Throws for an index out of range.
    Data& operator[](int index) { return this->*Member(index); }
    const Data& operator[](int index) const { return this->*Member(index); }

    bool forceOneRace = false;
    bool forceNoCrash = false;
    bool claimedReward = false;
    int difficulty = 0;
    int rewardCoins = 0;
    int rewardGems = 0;
    int price = 0;
    Data total;
    Data stairy;
    Data freeDrive;
    Data league;
    Data friendly;
    HALVIK_RECORD(DailyMission, forceOneRace, forceNoCrash, claimedReward, difficulty, rewardCoins, rewardGems, price,
                  total, stairy, freeDrive, league, friendly)

private:
    static Data DailyMission::* Member(int index);
};

namespace Config::Models {

/// What missions are drawn from. The curves go by the player's mission level, and the chances are in percent.
struct DailyMissionChances : DailyMission {
    Curve itemCount{{{0, 0}, {90, 6}}};
    Curve difficultyCurve{{{0, 0}, {90, 11}}};
    int forceOneRaceChance = 10;
    int forceNoCrashChance = 30;
    HALVIK_FIELDS(DailyMissionChances, DailyMission, itemCount, difficultyCurve, forceOneRaceChance, forceNoCrashChance)
};

} // namespace Config::Models

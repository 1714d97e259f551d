/*
 * Holds the thresholds that open features, with defaults that a configuration read through the
 * field list can replace.
 */
#pragma once

#include "engine/base/Fields.h"

namespace Config::Models {

/// The journey step (Profile::Tutorials) at which each feature of the home screen opens.
struct PlayerJourney {
    // The order is neither that of the fields nor ascending: the defaults give 5, 10, 7, 8, and so
    // on. A new step must be added here by hand.
    std::array<int, 11> All() const
    {
        return {upgrade,  continueDialog, league,  custome,    ladderRaces, dailyRaces,
                dailybox, blackmarket,    friends, challenges, drivers};
    }

    int upgrade = 5;
    int ladderRaces = 6;
    int league = 7;
    int custome = 8;
    int dailyRaces = 9;
    int continueDialog = 10;
    int dailybox = 11;
    int blackmarket = 12;
    int friends = 13;
    int challenges = 14;
    int drivers = 25;
    HALVIK_RECORD(PlayerJourney, upgrade, ladderRaces, league, custome, dailyRaces, continueDialog, dailybox,
                  blackmarket, friends, challenges, drivers)
};

} // namespace Config::Models

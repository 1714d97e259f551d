/*
 * Maps a home screen feature to the journey step that opens it, with the first four steps fixed
 * and the rest taken from the remote configuration.
 */
#include "data/config/PlayerJourney.h"

#include "data/config/GlobalConfig.h"

int Extensions::GetTutorialValue(PlayerJourney feature)
{
    using enum PlayerJourney;
    const Config::Models::PlayerJourney& steps = GlobalConfig::RemoteConfig().journey;
    // The table is rebuilt at each call, so it follows the configuration in force; a static one
    // would freeze the first values. Enum numbers play no part: home_garage is 3 but opens at step
    // 2.
    const std::pair<PlayerJourney, int> openings[] = {
        {home_welcome, 0},
        {home_freedrive, 1},
        {home_garage, 2},
        {home_story, 3},
        {home_league, steps.league},
        {home_continue, steps.continueDialog},
        {home_upgrade, steps.upgrade},
        {home_dailybox, steps.dailybox},
        {home_custome, steps.custome},
        {home_blackmarket, steps.blackmarket},
        {home_stairyraces, steps.ladderRaces},
        {home_friends, steps.friends},
        {home_challenges, steps.challenges},
        {home_dailyraces, steps.dailyRaces},
        {home_drivers, steps.drivers},
    };
    for (const auto& [opening, step] : openings)
        if (opening == feature)
            return step;
    return NeverOpens;
}

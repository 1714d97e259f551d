#pragma once

/// The features of the home screen. The numbers only name them; Extensions::GetTutorialValue says when each opens.
enum class PlayerJourney {
    None = -1,
    home_welcome = 0,
    home_freedrive = 1,
    home_garage = 3,
    home_league = 4,
    home_continue = 5,
    home_upgrade = 6,
    home_league_2 = 7,
    home_league_3 = 8,
    home_dailybox = 9,
    home_custome = 10,
    home_blackmarket = 12,
    home_stairyraces = 15,
    home_friends = 18,
    home_challenges = 21,
    home_dailyraces = 23,
    home_story = 25,
    home_drivers = 30,
    comming_soon = 214748364
};

namespace Extensions {

inline constexpr int NeverOpens = 99999999;

/// The journey step at which the feature opens, by the remote configuration in force.
int GetTutorialValue(PlayerJourney feature);

} // namespace Extensions

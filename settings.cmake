# Values that the game and its servers agree on, and the keys of the stored files. Each becomes a constant in
# "BuildSettings.h". Override one with `cmake --preset release -DOUTPACE_<Name>=<value>`.

outpace_setting(text ProductName "Outpace" "The name that players see.")
outpace_setting(text ApplicationId "games.outpace.Outpace" "The name that the desktop knows the game by.")
outpace_setting(text Version "${PROJECT_VERSION}" "The version that players see.")
outpace_setting(text SupportMail "" "Where the settings screen sends a player's mail; without it there is no button.")
outpace_setting(text DebugAccessCode "7391504826" "Typed as a nickname, it switches the debug console on; empty for none.")
outpace_setting(text WebShopUrl "" "The web shop's site, without a final slash. Empty when there is none.")

outpace_setting(text GameId "outpace-0001" "Names the game to the game server.")
outpace_setting(text ScoreHashTemplate "outpace:{score}:{value}:{name}:{salt}" "The text whose MD5 signs a score.")
outpace_setting(text ScoreSalt "k7Qe2LmZ9xA" "The salt of the score hash.")

outpace_setting(int IntegrityMultiplier 40503 "Multiplier of the room protocol's login and logout sum.")
outpace_setting(int IntegrityAddend 2027 "Addend of the room protocol's login and logout sum.")

# Saved games are unreadable, and devices unknown to the server, once these change.
outpace_setting(text DeviceIdKey "r4Tq9-Xw2Lb7e" "Mixed into the device id; 13 characters.")
outpace_setting(text FirstSalt "Vd3_p8Kz1" "Mixed into the salt of signed JSON; 9 characters.")
outpace_setting(text SecondSalt "m6Ys-0Hc5uRj2N" "Mixed into the salt of signed JSON; 14 characters.")
outpace_setting(text ScramblingKey "G7w-Zp2eK9x_Qb4Tn8Lc1Vh5Ry3Ma6" "Scrambles preferences and saved files; 30 characters.")

# For a platform with advert and analytics services. The desktop has none, and uses none of these four.
outpace_setting(text InterstitialUnit "outpace-interstitial" "The ad unit of interstitials.")
outpace_setting(text RewardedUnit "outpace-rewarded" "The ad unit of rewarded adverts.")
outpace_setting(text AnalyticsGameKey "" "Names the game to the analytics service.")
outpace_setting(text AnalyticsSecretKey "" "Signs what is sent to the analytics service.")
outpace_setting(text MessengerLinkPrefix "https://t.me/" "Followed by a user name, the link to a messenger's page.")

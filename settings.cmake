# Values that the game and its servers agree on, and the keys of the stored files. Each becomes a constant in
# "BuildSettings.h". Override one with `cmake --preset release -DOUTPACE_<Name>=<value>`.

outpace_setting(text ProductName "Outpace" "The name that players see.")
outpace_setting(text ApplicationId "games.outpace.Outpace" "The name that the desktop knows the game by.")
outpace_setting(text Version "${PROJECT_VERSION}" "The version that players see.")

outpace_setting(text GameId "outpace-0001" "Names the game to the game server.")
outpace_setting(text ScoreHashTemplate "outpace:{score}:{value}:{name}:{salt}" "The text whose MD5 signs a score.")
outpace_setting(text ScoreSalt "k7Qe2LmZ9xA" "The salt of the score hash.")

outpace_setting(int IntegrityMultiplier 40503 "Multiplier of the room protocol's login and logout sum.")
outpace_setting(int IntegrityAddend 2027 "Addend of the room protocol's login and logout sum.")

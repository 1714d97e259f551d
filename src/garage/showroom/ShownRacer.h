#pragma once

#include "data/racers/RacerConfig.h"
#include "data/racers/RacerProfile.h"

/// The car on the garage's stage, as the catalogue and the profile know it. An empty stage is first given the player's
/// selected car, so there always is one.
namespace ShownRacer {

Ref<RacerConfig> Config();
/// Null for a car that is not owned.
Shared<RacerProfile> Owned();
/// All 0 for a car that is not owned.
RacerLevelData Levels();
/// The owned look, or else the car's default one.
RacerCustomData Look();
/// The cards that it still lacks; never negative.
int MissingCards();

} // namespace ShownRacer

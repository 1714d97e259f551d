#pragma once

#include "race/RaceInfo.h"

/// What every mode's screen does to start its race.
namespace RaceSetup {

struct Track {
    int mapId = 0;
    int skyId = 0;
    /// In seconds.
    int duration = 0;
    int maxPlayers = 2;
};

/// The track of any kind of level.
Track TrackOf(const auto& level, int maxPlayers = 2)
{
    return {level.mapId, level.skyId, level.duration, maxPlayers};
}

/// The race record holds single bytes, and remote tuning may ask for more.
std::uint8_t ToByte(std::int64_t value);

/// Begins a new race record, with the steering that the player has chosen.
void Prepare(RaceInfo::Mode mode, Shared<RaceLogic> logic, const Track& track);
/// Opens the race start screen, after an advert when one is due.
void Launch();

/// How an opponent compares with the player's racer, from 0 (far weaker) to 4 (far stronger).
int DifficultyBand(int opponentPower, int playerPower);

} // namespace RaceSetup

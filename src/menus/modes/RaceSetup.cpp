/*
 * Fills the shared race record, launches the race and grades opponents. Prepare resets the record,
 * so a mode writes its own fields between Prepare and Launch.
 */
#include "menus/modes/RaceSetup.h"

#include "menus/settings/GameSettings.h"
#include "race/start/State_GoToRace.h"
#include "services/ads/AdLogic.h"

namespace RaceSetup {

std::uint8_t ToByte(std::int64_t value)
{
    return static_cast<std::uint8_t>(Clamp<std::int64_t>(value, 0, UINT8_MAX));
}

void Prepare(RaceInfo::Mode mode, Shared<RaceLogic> logic, const Track& track)
{
    RaceInfo::Reset(mode, std::move(logic));
    RaceInfo::specs.steering = GameSettings::SteeringMode();
    RaceInfo::specs.mapId = ToByte(track.mapId);
    RaceInfo::specs.skyId = ToByte(track.skyId);
    RaceInfo::specs.playDuration = ToByte(track.duration);
    RaceInfo::specs.maxPlayers = ToByte(track.maxPlayers);
}

void Launch()
{
    AdLogic::ShowInterstitial(State_GoToRace::Show);
}

int DifficultyBand(int opponentPower, int playerPower)
{
    // A lead of -151 gives 0, -150 to -75 give 1, -74 to 0 give 2, 1 to 75 give 3, and 76 gives 4.
    constexpr int BandWidth = 75;
    const int lead = opponentPower - playerPower;
    if (lead < -2 * BandWidth)
        return 0;
    if (lead <= -BandWidth)
        return 1;
    if (lead <= 0)
        return 2;
    return lead <= BandWidth ? 3 : 4;
}

} // namespace RaceSetup

/*
 * Copies the settings into the shared RaceInfo, then hands the start screen to the advert call as
 * its continuation.
 */
#include "garage/vip/FriendsRace.h"

#include "menus/settings/GameSettings.h"
#include "race/modes/RaceLogic_Friends.h"
#include "race/start/State_GoToRace.h"
#include "services/ads/AdLogic.h"

void FriendsRace::Start() const
{
    // Comes before the writes below, so nothing that it sets can replace them.
    RaceInfo::Reset(RaceInfo::Mode::Friends, std::make_shared<RaceLogic_Friends>());
    RaceInfo::friends = {.isOwner = isOwner, .roomKey = roomKey};
    RaceInfo::specs.steering = GameSettings::SteeringMode();
    // The casts keep only the low byte: 300 would arrive as 44.
    RaceInfo::specs.waitDuration = static_cast<std::uint8_t>(waitDuration);
    RaceInfo::specs.playDuration = static_cast<std::uint8_t>(playDuration);
    RaceInfo::specs.maxPlayers = static_cast<std::uint8_t>(maxPlayers);
    RaceInfo::specs.mapId = static_cast<std::uint8_t>(mapId);
    RaceInfo::specs.skyId = static_cast<std::uint8_t>(skyId);
    AdLogic::ShowInterstitial(State_GoToRace::Show);
}

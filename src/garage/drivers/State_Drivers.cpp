/*
 * Sets up the garage with the player's current car and lays out a tile for each configured driver,
 * up to the number of slots. Each tile is filled from the driver's package and a story character,
 * and the rest is left to the tile.
 */
#include "garage/drivers/State_Drivers.h"

#include "core/screens/UiShowHide.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "garage/drivers/UiDriversItem.h"
#include "garage/scene/GarageCamera.h"
#include "garage/scene/GarageRacer.h"
#include "garage/shop/Tiles.h"
#include "services/analytics/GlobalAnalytics.h"

namespace {

/// The story character who stands for the first driver.
constexpr int FirstCharacter = 4;

} // namespace

HALVIK_REGISTER(State_Drivers)

Task State_Drivers::Start()
{
    GarageCamera::SetCameraId(GarageCamera::Home);
    GarageRacer::LoadRacer(Profile::Racers::CurrentId());

    const auto& drivers = GlobalConfig::RemoteConfig().drivers;
    const int count = std::min(static_cast<int>(drivers.size()), Config::Models::DriverPackage::Slots);
    // Characters follow the position in the list: the first driver gets character 4, the third
    // character 6. Reordering the configured drivers therefore changes their faces.
    for (int index = 0; index < count; ++index)
        AddTile(itemTemplate).Setup(drivers[index], GlobalFactory::Characters::Load(FirstCharacter + index));
    // Only after the loop, which makes every tile from this template.
    Destroy(itemTemplate->Owner());
    emptyNote->SetActive(drivers.empty());

    UiShowHide::ShowAll(this);
    GlobalAnalytics::FTUE("drivers:open");
    return {};
}

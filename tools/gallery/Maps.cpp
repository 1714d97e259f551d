#include "driver/RaceDriver.h"
#include "gallery/Gallery.h"
#include "race/world/GameMap.h"

/// A race on every map under every sky, each a little further down its road.
GALLERY_EXHIBIT(Maps)
{
    constexpr std::uint8_t SkyCount = RaceInfo::Specifications::SkyCount;
    RaceDriver driver{{.driver = gallery.DriverOptions()}};
    const int mapCount = GameMap::RaceMapCount();
    driver.pilot = RaceDriver::Pilot::Racer;
    std::vector<Pixels> pictures;
    for (int mapId = 0; mapId < mapCount; ++mapId) {
        for (std::uint8_t skyId = 0; skyId < SkyCount; ++skyId) {
            driver.StartRace({.mapId = static_cast<std::uint8_t>(mapId), .skyId = skyId});
            driver.Wait(9 + 2.5f * skyId);
            pictures.push_back(driver.Screenshot());
            gallery.Save(pictures.back(), fmt::format("{}-{}", GameMap::Current()->Name(), skyId));
            driver.LeaveRace();
        }
    }
    gallery.SaveSheet(pictures, SkyCount);
}

#include "driver/RaceDriver.h"
#include "gallery/Gallery.h"
#include "race/world/GameMap.h"

/// A race on every map, or on the chosen one, under every sky, each a little further down its road.
GALLERY_EXHIBIT(Maps)
{
    constexpr std::uint8_t SkyCount = RaceInfo::Specifications::SkyCount;
    RaceDriver driver{gallery.GameOptions()};
    const int first = gallery.map.value_or(0);
    const int end = gallery.map ? first + 1 : GameMap::RaceMapCount();
    if (end > GameMap::RaceMapCount())
        throw std::invalid_argument{fmt::format("there is no map {}", first)};
    driver.pilot = RaceDriver::Pilot::Racer;
    std::vector<Pixels> pictures;
    std::string mapName;
    for (int mapId = first; mapId < end; ++mapId) {
        for (std::uint8_t skyId = 0; skyId < SkyCount; ++skyId) {
            driver.StartRace({.mapId = static_cast<std::uint8_t>(mapId), .skyId = skyId});
            driver.Wait(9 + 2.5f * skyId);
            pictures.push_back(driver.Screenshot());
            mapName = GameMap::Current()->Name();
            gallery.Save(pictures.back(), fmt::format("{}-{}", mapName, skyId));
            driver.LeaveRace();
        }
    }
    // One map's sheet is named after it, and leaves the sheet of every map as it was.
    gallery.SaveSheet(pictures, SkyCount, gallery.map ? mapName : "");
}

#include "engine/render/Camera.h"
#include "gallery/Gallery.h"
#include "race/RaceInfo.h"
#include "race/world/GameMap.h"
#include "race/world/road/RoadPresenter.h"

namespace {

constexpr int MapCount = 6;
constexpr int SkyCount = RaceInfo::Specifications::SkyCount;

/// Loads a map, and waits for the picture to fade in.
void Load(Driver& driver, int mapId, int skyId)
{
    RaceInfo::specs.skyId = static_cast<std::uint8_t>(skyId);
    RaceInfo::Player->position = 0;
    RaceInfo::Player->speed.z = 70;
    GameMap::LoadMapAsync(mapId, skyId, {});
    driver.Wait(5.5f);
}

/// The view of a race camera whose racer has driven that far.
Pixels ViewFrom(Driver& driver, float distance)
{
    constexpr Vec3 Eye{0.8f, 2.7f, -6};
    constexpr float Pitch = 6;
    Vec3 position, forward;
    RoadPresenter::GetTransform(distance, position, forward);
    RaceInfo::Player->position = distance;
    SceneObject& camera = Camera::Main()->Owner();
    camera.SetPosition(position + LookRotation(forward) * Eye);
    camera.SetRotation(LookRotation(forward) * Euler(Pitch, 0, 0));
    driver.Wait(2);
    return driver.Screenshot();
}

} // namespace

/// Every map under every sky, each at a different place on its road.
GALLERY_EXHIBIT(Maps)
{
    Driver driver{gallery.DriverOptions()};
    std::vector<Pixels> pictures;
    for (int mapId = 0; mapId < MapCount; ++mapId) {
        for (int skyId = 0; skyId < SkyCount; ++skyId) {
            Load(driver, mapId, skyId);
            pictures.push_back(ViewFrom(driver, 20 + 160 * static_cast<float>(skyId)));
            gallery.Save(pictures.back(), fmt::format("{}-{}", GameMap::Current()->Name(), skyId));
        }
    }
    gallery.SaveSheet(pictures, SkyCount);
}

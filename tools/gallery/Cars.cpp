#include "data/racers/RacerFactory.h"
#include "engine/render/Camera.h"
#include "gallery/Gallery.h"
#include "garage/scene/GarageCamera.h"
#include "garage/scene/GarageRacer.h"
#include "garage/scene/GarageRacerImager.h"
#include "race/car/RacerPresenter.h"
#include "race/world/GameMap.h"

namespace {

constexpr int SheetColumns = 5;

Driver::Options Small(const Gallery& gallery, Vec2i size)
{
    Driver::Options options = gallery.DriverOptions();
    options.size = size;
    return options;
}

void EnterGarage(Driver& driver)
{
    GameMap::LoadMapAsync(-1, 0, {});
    driver.WaitUntil([] { return GameMap::Current() != nullptr; }, "the garage");
}

Pixels FromRig(Driver& driver, int rig)
{
    GarageCamera::SetCameraId(rig);
    driver.Wait(3);
    return driver.Screenshot();
}

/// Every racer as it is sold, or as a bot might dress it.
void SaveRacers(const Gallery& gallery, int rig, bool isTuned)
{
    Driver driver{Small(gallery, {480, 270})};
    EnterGarage(driver);
    Random random;
    std::vector<Pixels> pictures;
    for (const Ref<RacerConfig>& config : RacerFactory::Racer::All()) {
        GarageRacer::LoadRacer(config->Id());
        if (isTuned)
            GarageRacer::LoadRacer(RacerFactory::Racer::CreateRandomRacerProfile(config->Id(), 0, &random).get());
        GarageCamera::radiusFactor *= 0.8f;
        pictures.push_back(FromRig(driver, rig));
    }
    gallery.SaveSheet(pictures, SheetColumns);
}

} // namespace

GALLERY_EXHIBIT(CarsFront)
{
    SaveRacers(gallery, GarageCamera::Home, false);
}

GALLERY_EXHIBIT(CarsRear)
{
    SaveRacers(gallery, GarageCamera::Workshop, false);
}

GALLERY_EXHIBIT(CarsTuned)
{
    SaveRacers(gallery, GarageCamera::Workshop, true);
}

GALLERY_EXHIBIT(CarThumbnails)
{
    Driver driver{gallery.DriverOptions()};
    const Vec2 size = GarageRacerImager::ThumbnailSize;
    std::vector<Pixels> pictures;
    for (const Ref<RacerConfig>& config : RacerFactory::Racer::All())
        pictures.push_back(GarageRacerImager::GetImageOpaque(config->Id(), config->DefaultRacerCustom(), size.x, size.y)
                               ->texture->Read());
    gallery.SaveSheet(pictures, SheetColumns);
}

GALLERY_EXHIBIT(Showroom)
{
    Driver driver{gallery.DriverOptions()};
    EnterGarage(driver);
    GarageRacer::LoadRacer(370);
    for (const int rig : {0, 1, 2, 5, 6, 7})
        gallery.Save(FromRig(driver, rig), fmt::format("rig{}", rig));
}

/*
 * Takes pictures of the racers and the traffic, in the garage and on the road, and saves them
 * singly or as sheets. The garage pictures load one racer at a time and view it from a camera rig.
 * The road pictures gather the camera and the cars in a convoy, which Drive carries along the road
 * frame by frame. The race's specs and the player's position are shared by all the road helpers,
 * so EnterRoad has to come before cars are added and driven.
 */
#include "core/helpers/CoreEx.h"
#include "engine/render/Camera.h"
#include "gallery/Gallery.h"
#include "garage/scene/GarageCamera.h"
#include "garage/scene/GarageRacer.h"
#include "garage/scene/GarageRacerImager.h"
#include "race/car/RacerModels.h"
#include "race/car/RacerPresenter.h"
#include "race/car/RacerSkidSmoke.h"
#include "race/world/GameMap.h"
#include "race/world/road/RoadPresenter.h"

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
    // Here -1 stands for the garage in place of a road. The load goes on while frames run, hence
    // the wait below.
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
        // Dresses the racer that was just loaded as sold. The one generator runs on from car to
        // car, so the looks differ.
        if (isTuned)
            GarageRacer::LoadRacer(RacerFactory::Racer::CreateRandomRacerProfile(config->Id(), 0, &random).get());
        GarageCamera::radiusFactor *= 0.93f;
        pictures.push_back(FromRig(driver, rig));
    }
    gallery.SaveSheet(pictures, SheetColumns);
}

/// Something that keeps its place beside the camera while that drives along the road.
struct Companion {
    Ref<SceneObject> object;
    // z is measured along the road from the player's position, while x and y are added on the
    // world's axes. The camera's {0.6, 2.1, -7} puts it 7 behind the player and 2.1 above the
    // road.
    Vec3 offset;
};

Ref<RacerPresenter> AddRacer(std::vector<Companion>& convoy, int id, Vec3 offset, Random& random)
{
    convoy.push_back({SceneObject::Create("Racer"), offset});
    RacerCustomData look = RacerFactory::Racer::CreateRandomRacerProfile(id, 0, &random)->Custom();
    // Night mode is read at this moment, here and for the lights, so a racer has to be made after
    // the road has been entered with its sky.
    look.SetZeonColor(RaceInfo::specs.nightMode ? look.BodyColor() : 0);
    const Ref<RacerPresenter> car = RacerFactory::Racer::Create(id, convoy.back().object);
    car->Setup().SetupCustom(look).SetLights(RaceInfo::specs.nightMode).autoWheelRotation = true;
    car->Owner().AddComponent<RacerSkidSmoke>().Setup(*car);
    CoreEx::ForEachSafe(car->parts, [](IRacerPart* part) { part->SetPlateText("Outpace"); });
    return car;
}

auto TrafficModels()
{
    return Halvik::ResourceFiles::LoadAll<SceneObject>("TrafficCars", false);
}

SceneObject& AddTraffic(std::vector<Companion>& convoy, const SceneObject& model, Vec3 offset, Random& random)
{
    SceneObject& vehicle = Instantiate(model);
    // Each model needs a child named Body with a renderer, and below it one named Nights.
    vehicle.Find("Body")->GetComponent<Renderer>()->GetMaterial()->SetMainColor(
        CoreEx::RandomOne(RacerFactory::Colors::AllColors(), random).color);
    vehicle.Find("Body/Nights")->SetActive(RaceInfo::specs.nightMode);
    convoy.push_back({vehicle, offset});
    return vehicle;
}

void Drive(Driver& driver, const std::vector<Companion>& convoy, float seconds)
{
    constexpr float Speed = 60;
    for (float time = 0; time < seconds; time += driver.frameSeconds) {
        // At 60 frames a second this is one metre a frame. The whole convoy, traffic included, is
        // placed from this position before the frame runs, so nothing in it drifts within the
        // picture.
        RaceInfo::Player->position += Speed * driver.frameSeconds;
        for (const auto& [object, offset] : convoy) {
            Vec3 position, forward;
            RoadPresenter::GetTransform(RaceInfo::Player->position + offset.z, position, forward);
            object->SetPosition(position + Vec3{offset.x, offset.y, 0});
            object->SetForward(forward);
        }
        driver.Step();
    }
}

void EnterRoad(Driver& driver, int mapId, int skyId)
{
    RaceInfo::specs.skyId = static_cast<std::uint8_t>(skyId);
    // Drive has moved the player on during earlier pictures; each road starts from its beginning
    // again.
    RaceInfo::Player->position = 0;
    GameMap::LoadMapAsync(mapId, skyId, {});
    // Nothing here tests whether the map is there, so this fixed time has to cover the load.
    driver.Wait(5.5f);
}

/// One racer on nitro, one in a skid and one changing gear, among traffic.
Pixels OnTheRoad(Driver& driver, int mapId, int skyId, Random& random)
{
    EnterRoad(driver, mapId, skyId);

    std::vector<Companion> convoy{{Camera::Main()->Owner(), {0.6f, 2.1f, -7}}};
    const auto anyRacer = [&] { return CoreEx::RandomOne(RacerFactory::Racer::All(), random)->Id(); };
    const Ref<RacerPresenter> burning = AddRacer(convoy, anyRacer(), {}, random);
    const Ref<RacerPresenter> skidding = AddRacer(convoy, anyRacer(), {-3.4f, 0, 4}, random);
    const Ref<RacerPresenter> shifting = AddRacer(convoy, anyRacer(), {3.6f, 0, 1}, random);
    const auto models = TrafficModels();
    for (const Vec3& offset : {Vec3{6, 0, 9}, {-6, 0, 14}, {3, 0, 30}, {-3, 0, 70}, {6, 0, 150}})
        AddTraffic(convoy, *CoreEx::RandomOne(models, random), offset, random);
    Drive(driver, convoy, 2);

    CoreEx::ForEachSafe(burning->parts, [](IRacerPart* part) { part->StartNitors(); });
    // Disabled first, so that the component's own update does not run over the skid that is forced
    // on next.
    skidding->GetComponent<RacerSkidSmoke>()->SetEnabled(false);
    skidding->GetComponent<RacerSkidSmoke>()->ActiveSkidSmoke(true, -30);
    Drive(driver, convoy, 0.3f);
    CoreEx::ForEachSafe(shifting->parts, [](IRacerPart* part) { part->Shifting(); });
    // Kept short to catch the gear change under way. By the time of the picture the nitro and the
    // smoke have run for about 0.42 seconds, the change for 0.12.
    Drive(driver, convoy, 0.12f);
    return driver.Screenshot();
}

} // namespace

GALLERY_EXHIBIT(CarsOnTheRoad)
{
    Driver driver{gallery.DriverOptions()};
    Random random;
    std::vector<Pixels> pictures;
    for (const auto& [mapId, skyId] : {std::pair{0, 0}, {2, 3}, {1, 0}, {3, 4}})
        pictures.push_back(OnTheRoad(driver, mapId, skyId, random));
    gallery.SaveSheet(pictures, 2);
}

GALLERY_EXHIBIT(CarsFront)
{
    SaveRacers(gallery, GarageCamera::Home, false);
}

GALLERY_EXHIBIT(CarsRear)
{
    SaveRacers(gallery, GarageCamera::Workshop, false);
}

// Uses the rig, picture size and racer order of CarsRear, so the two sheets can be compared cell
// by cell.
GALLERY_EXHIBIT(CarsTuned)
{
    SaveRacers(gallery, GarageCamera::Workshop, true);
}

GALLERY_EXHIBIT(CarThumbnails)
{
    // Not stepped here, but it has to exist while the imager draws and the textures are read back.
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

/// Every traffic vehicle from behind and from the front, in a paint of the palette.
GALLERY_EXHIBIT(TrafficSheet)
{
    Driver driver{Small(gallery, {640, 360})};
    Random random;
    EnterRoad(driver, 0, 0);
    std::vector<Pixels> pictures;
    for (const auto& model : TrafficModels()) {
        // Two pictures a model on a sheet of four columns put two models in each row, rear view
        // before front view.
        for (const bool isFacing : {false, true}) {
            std::vector<Companion> convoy{{Camera::Main()->Owner(), {0.6f, 2.1f, -7}}};
            SceneObject& vehicle = AddTraffic(convoy, *model, {3.2f, 0, 1}, random);
            // The road is entered only once, so each picture is taken about 30 metres further on
            // than the last.
            Drive(driver, convoy, 0.5f);
            // Turned only after Drive, which points the vehicle along the road in each frame; the
            // single step that follows shows it turned.
            if (isFacing)
                vehicle.SetForward(-vehicle.Forward());
            driver.Step();
            pictures.push_back(driver.Screenshot());
            // Removed before the next pass, or the vehicles would pile up in the pictures. The
            // convoy that refers to it ends with this pass.
            Destroy(vehicle);
        }
    }
    gallery.SaveSheet(pictures, 4);
}

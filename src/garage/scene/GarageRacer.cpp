/*
 * Swaps the car on show and keeps it in place. Both LoadRacer overloads go through Show, which
 * destroys the old car, builds the next under the current map and stores it in the static racer.
 * The wheel setters and LateUpdate act on that pointer, so each checks it for null first.
 */
#include "garage/scene/GarageRacer.h"

#include "core/helpers/CoreEx.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "engine/render/Shader.h"
#include "garage/scene/GarageCamera.h"
#include "race/RaceInfo.h"
#include "race/car/RacerAudio.h"
#include "race/car/RacerModels.h"
#include "race/car/RacerPresenter.h"
#include "race/world/GameMap.h"

namespace {

constexpr const char* ShowroomKeyword = "HV_SHOWROOM";
/// Out of sight, until the stage takes it.
constexpr Vec3 ArrivalPosition{0, 10, -10};

float RadiusFactor(Vec3 carSize)
{
    // A diagonal of 4 gives 4 / 5 + 0.2 = 1, which leaves the camera rigs at their own distance.
    return length(carSize) / 5 + 0.2f;
}

} // namespace

HALVIK_REGISTER(GarageRacer)

void GarageRacer::LoadRacer(int id, bool force)
{
    // Only the id is compared, so a changed look, or another player's car with the same id, is
    // replaced only when forced.
    if (id == 0 || (racer && racer->Id() == id && !force))
        return;
    const auto owned = Profile::Racers::GetById(id);
    Show(id, owned ? &owned->Custom() : nullptr);
    // Show may have left the stage empty.
    if (racer)
        CoreEx::ForEachSafe(
            racer->parts, [](IRacerPart* part) { part->SetPlateText(Profile::Name()); },
            "GarageRacer.LoadRacer racer:" + racer->Name());
}

void GarageRacer::LoadRacer(const RacerProfile* racerProfile)
{
    // A null profile leaves the present car standing.
    if (racerProfile)
        Show(racerProfile->Id(), &racerProfile->Custom());
}

/// Without a look the car is shown as it is sold.
void GarageRacer::Show(int id, const RacerCustomData* look)
{
    // The pointer is cleared before anything is built, so an unknown id cannot leave it on the
    // destroyed car.
    if (const Ref<RacerPresenter> old = std::exchange(racer, nullptr))
        Destroy(old->Owner());
    const auto config = RacerFactory::Racer::GetConfig(id);
    if (config)
        racer = RacerFactory::Racer::Create(id, &GameMap::Current()->Owner());
    // Past this check config is set too, since a racer is created only from a known one.
    if (!racer)
        return;
    racer->Setup()
        .SetupCustom(look ? *look : config->DefaultRacerCustom())
        .SetupCameras()
        .SetLights(RaceInfo::specs.nightMode);
    racer->Owner().SetLocalPosition(ArrivalPosition);
    racer->autoWheelRotation = false;
    GarageCamera::radiusFactor = RadiusFactor(racer->Size());
}

void GarageRacer::SetRacerWheelsAngle(float angle)
{
    if (!racer)
        return;
    racer->autoSteeringWheel = false;
    RacerPresenter::ForEachWheel(racer->frontWheels, [angle](WheelPresenter& wheel) { wheel.steeringAngle = angle; });
}

void GarageRacer::SetRacerWheelsSpeed(float speed)
{
    if (!racer)
        return;
    racer->autoWheelRotation = false;
    racer->ForEachWheel([speed](WheelPresenter& wheel) { wheel.rotationSpeed = speed; });
}

void GarageRacer::OnEnable()
{
    // This switch and the keyword are global, so OnDisable must turn both back or they would
    // outlast the garage.
    RacerAudio::activate = false;
    Shader::SetGlobalKeyword(ShowroomKeyword, true);
}

void GarageRacer::OnDisable()
{
    RacerAudio::activate = true;
    Shader::SetGlobalKeyword(ShowroomKeyword, false);
}

/// After every update, so that a car that a screen has just loaded is never drawn before it stands on the stage.
void GarageRacer::LateUpdate()
{
    water->SetLocalEuler({0, Time::Now() * waterSpeed, 0});
    if (racer)
        racer->Owner().SetPosition({});
}

#include "garage/scene/GarageCamera.h"

#include "core/helpers/CoreEx.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "garage/scene/GarageLight.h"

namespace {

constexpr float RadiusPerZoom = 15;
/// A car is longer than it is wide, so the orbit comes closer at its sides.
constexpr float SideSqueeze = 0.75f;
constexpr float FieldOfViewRate = 3;

/// The rigs are framed for 16:9. A narrower window sees more above and below, rather than less of the car.
float FitToWindow(float fieldOfView)
{
    constexpr float FramedAspect = 16.0f / 9;
    const Vec2 window = Screen::Size();
    return fieldOfView * Clamp(FramedAspect * window.y / window.x, 1, 2);
}

void Unwind(Vec3& spherical)
{
    spherical.z = std::fmod(spherical.z, 2 * Pi);
}

} // namespace

HALVIK_REGISTER(GarageCamera)

GarageCamera* GarageCamera::Find(int id)
{
    const auto rig = std::ranges::find(all, id, &GarageCamera::id);
    return rig == all.end() ? nullptr : *rig;
}

GarageCamera* GarageCamera::SetCameraId(int id)
{
    GarageCamera* rig = Find(id);
    if (!rig || id == currentId)
        return rig;

    // The free rig may have circled many times, which the way to the next rig should not undo turn by turn.
    Unwind(currSpherical);
    if (GarageCamera* last = Find(currentId))
        Unwind(last->destSpherical);
    currentId = id;
    return rig;
}

void GarageCamera::OnCreate()
{
    id = CoreEx::ToInt(std::string_view{Name()}.substr(0, Name().find('_')), -1);
}

void GarageCamera::OnEnable()
{
    if (id < 0)
        return;
    all.push_back(this);
    destSpherical = ComputeSpherical();
    destTarget = Owner().Position() + Owner().Forward() * length(Owner().Position());
}

void GarageCamera::OnDisable()
{
    std::erase(all, this);
}

Vec3 GarageCamera::ComputeSpherical()
{
    const Vec3 position = Owner().Position();
    destSpherical = {zoom * RadiusPerZoom, Angle(Axis::Up, position) * DegreesToRadians,
                     SignedAngle(Axis::Right, Normalized(position), -Axis::Up) * DegreesToRadians};
    return destSpherical;
}

void GarageCamera::Update()
{
    const Ref<Camera> camera = IsActive() ? Camera::Main() : nullptr;
    if (!camera)
        return;
    camera->Owner().SetPosition(UpdateCameraPosition());
    UpdateCameraDirection();
    camera->fieldOfView = Lerp(camera->fieldOfView, FitToWindow(fieldOfView), FieldOfViewRate * Time::Delta());
    GarageLight::intensity = lightIntensity;
    GarageLight::direction = lightDirection;
}

Vec3 GarageCamera::UpdateCameraPosition()
{
    currSpherical = Lerp(currSpherical, destSpherical * Vec3{radiusFactor, 1, 1}, blendSpeed * Time::Delta());
    const float radius = currSpherical.x, polar = currSpherical.y, azimuth = currSpherical.z;
    return radius * Vec3{std::sin(polar) * std::cos(azimuth) * SideSqueeze, std::cos(polar),
                         std::sin(polar) * std::sin(azimuth)};
}

void GarageCamera::UpdateCameraDirection()
{
    const float blend = Clamp01(blendSpeed * Time::Delta());
    currTarget = Lerp(currTarget, destTarget * radiusFactor, blend);
    upvector = Slerp(upvector, Owner().Up(), blend);
    Camera::Main()->Owner().LookAt(currTarget, upvector);
}

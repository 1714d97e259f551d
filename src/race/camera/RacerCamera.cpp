/*
 * Moves the main camera for whichever rig matches the configured mode. UpdateAll offers the frame
 * to every enabled rig, and PlayingUpdate turns away those of other modes. The chosen one eases
 * the shared cameraOrigin in the racer's frame, converts it to the world and takes the view
 * direction from the rig itself. The static inputs must therefore be set before UpdateAll.
 */
#include "race/camera/RacerCamera.h"

#include "data/config/GlobalConfig.h"
#include "engine/render/Camera.h"
#include "race/racers/PlayerPresenter.h"

HALVIK_REGISTER(RacerCamera)
HALVIK_REGISTER(RacerCameraConfig)

void RacerCamera::UpdateAll(float deltaTime)
{
    for (RacerCamera* rig : all)
        rig->PlayingUpdate(deltaTime);
}

Task RacerCamera::Start()
{
    // The origin is shared by all rigs, so any rig that starts puts the camera back here and the
    // easing begins anew.
    cameraOrigin = {0, 2, 0};
    // The last race may have been left in the middle of a burn.
    isUsingNitors = boostingNitors = false;
    presenter = GetComponentInParent<PlayerPresenter>();
    return {};
}

void RacerCamera::PlayingUpdate(float deltaTime)
{
    const RacerCameraConfig& config = RacerCameraConfig::Instance();
    if (config.currentMode != mode)
        return;
    // A rig in any other mode leaves the camera untouched, even when that mode is the current one.
    if (mode == Mode::StickingFollower)
        UpdateCamera(config.stickyFollower, deltaTime);
    else if (mode == Mode::Cinematic)
        UpdateCamera(config.cinematic, deltaTime);
}

void RacerCamera::UpdateCamera(const RacerCameraConfig::CameraData& cameraData, float deltaTime)
{
    MoveOrigin(cameraData, deltaTime);
    Camera& camera = *Camera::Main();
    // Only cameraOrigin is eased; the racer's transform is applied in full each frame, which is
    // why speed along the road adds no lag.
    camera.Owner().SetPosition(presenter->Owner().TransformPoint(cameraOrigin));
    camera.Owner().SetForward(Owner().Forward());

    // A crash changes only how fast the field of view moves, not its goal.
    const float zoomRate = presenter->IsCrashed() ? GlobalConfig::Race().crashes.fovSpeed : 1;
    if (cameraData.fieldOfView > 1)
        camera.fieldOfView = Lerp(camera.fieldOfView, cameraData.fieldOfView * fovScale, zoomRate * deltaTime);
}

void RacerCamera::MoveOrigin(const RacerCameraConfig::CameraData& cameraData, float deltaTime) const
{
    constexpr float NitroLag = 2;
    constexpr float CatchUp = 10;
    /// Metres a second.
    constexpr float Tremble = 0.6f;
    const Vec3 target = eyeOffset + cameraData.eyeOffset;
    const Vec3 blend = cameraData.originBlendSpeed * deltaTime;

    // Height eases at a fixed rate and ignores originBlendSpeed.y.
    cameraOrigin.y = Lerp(cameraOrigin.y, target.y, deltaTime);
    cameraOrigin.x = Lerp(cameraOrigin.x, target.x + presenter->Line(), blend.x);
    // During nitro the goal lies 2 metres further back, and afterwards the camera returns ten
    // times as fast. With originBlendSpeed.z at 1 and a step of 0.02 s, it covers 2% of the gap
    // per frame while burning and 20% after.
    cameraOrigin.z = isUsingNitors ? Lerp(cameraOrigin.z, target.z - NitroLag, blend.z)
                                   : Lerp(cameraOrigin.z, target.z, blend.z * CatchUp);
    // The shake is added to the eased origin itself, so the easing above keeps pulling it back. A
    // step of 0.02 s moves each axis by at most 0.012 metres.
    if (isUsingNitors && boostingNitors)
        cameraOrigin += Vec3{std::sin(50 * Time::Now()), std::sin(40 * Time::Now()), 0} * (Tremble * deltaTime);
}

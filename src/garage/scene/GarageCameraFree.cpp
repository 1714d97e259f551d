/*
 * Turns touches, the wheel and idle time into changes of destSpherical, which the base class eases
 * the camera towards. The base update runs first, so input moves the camera from the next frame,
 * after UpdateCameraPosition has clamped it.
 */
#include "garage/scene/GarageCameraFree.h"

#include "engine/canvas/Pointer.h"
#include "engine/device/Screen.h"

namespace {

constexpr float RadiusPerInch = 2;
constexpr float IdleRadius = 10;
constexpr float IdleZoomSpeed = 0.1f;

} // namespace

HALVIK_REGISTER(GarageCameraFree)

void GarageCameraFree::Update()
{
    if (!IsActive())
        return;
    GarageCamera::Update();
    // This return also skips the wheel, and Idle makes the next touch start a new gesture.
    if (Pointer::Selected())
        return Idle();

    const auto touches = Input::Touches();
    if (touches.size() == 2)
        Pinch(touches[0].position - touches[1].position);
    else if (!touches.empty())
        Drag(touches[0].position);
    else
        Idle();
    destSpherical.x += Input::WheelSteps().y;
}

void GarageCameraFree::Pinch(Vec2 span)
{
    // The first frame of a pinch only records the span, since initPos may still hold a drag's
    // position. Drag does the same in reverse.
    if (std::exchange(isMultiTouch, false))
        isOneTouch = true;
    else
        destSpherical.x += RadiusPerInch * (length(initPos) - length(span)) / Screen::Dpi();
    initPos = span;
}

void GarageCameraFree::Drag(Vec2 pointer)
{
    if (std::exchange(isOneTouch, false)) {
        isMultiTouch = true;
    } else {
        // At a speed of 60 and 60 frames a second, a drag of one inch turns the orbit by one
        // radian.
        const Vec2 turn = (pointer - initPos) / Screen::Dpi() * speed * Time::Delta();
        destSpherical += Vec3{0, turn.y, -turn.x};
    }
    initPos = pointer;
}

void GarageCameraFree::Idle()
{
    isOneTouch = isMultiTouch = true;
    if (rotationSpeed <= 0)
        return;
    const float turn = rotationSpeed * Time::Delta();
    destSpherical.x = MoveTowards(destSpherical.x, IdleRadius, IdleZoomSpeed * Time::Delta());
    destSpherical.y += turn * std::sin(Time::Now() * rotationSpeed * 2) * 0.5f;
    destSpherical.z += turn;
}

Vec3 GarageCameraFree::Pivot() const
{
    return target + Axis::Up * (destSpherical.y * 0.5f);
}

Vec3 GarageCameraFree::UpdateCameraPosition()
{
    destSpherical = {Clamp(destSpherical.x, clampRadius.x, clampRadius.y),
                     Clamp(destSpherical.y, clampTheta.x, clampTheta.y),
                     Clamp(destSpherical.z, clampPhi.x, clampPhi.y)};
    const Vec3 position = GarageCamera::UpdateCameraPosition() + Pivot();
    // The direction step, which the base calls next, reads this position to aim the light.
    Owner().SetPosition(position);
    return position;
}

void GarageCameraFree::UpdateCameraDirection()
{
    destTarget = Pivot();
    // With no rotation the object's up is the world's, which the base eases the camera's up vector
    // towards.
    Owner().SetRotation({});
    const Vec3 side = Normalized(Owner().Position()) * (Pi / 2);
    lightDirection = {-side.x, -1, -0.5f * std::sin(side.x) + side.z};
    GarageCamera::UpdateCameraDirection();
}

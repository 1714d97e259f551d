/*
 * Steps the state of the virtual controls: pointer events set the flags, and LateUpdate turns a
 * press into a hold and ends the release.
 */
#include "core/input/InputManager.h"

#include "engine/scene/Time.h"

namespace Halvik::InputManager {

void Button::OnPointerDown()
{
    isPointerDown = true;
    isPointerUp = false;
}

// Resets every other field too, so the press time and the hold start afresh.
void Button::OnPointerUp()
{
    *this = {.isPointerUp = true};
}

void Button::LateUpdate()
{
    if (isPointerDown) {
        isPointerHold = true;
        pressTime += Time::Delta();
    }
    isPointerUp = false;
}

Vec3 Joystick::Direction3D() const
{
    return Normalized(Vec3{horizontalValue, 0, verticalValue});
}

Vec3 Joystick::Direction3DRoundedClamped() const
{
    // 0.8 becomes 1, and 0.2 becomes 0.
    const auto step = [](float value) { return RoundToInt(Clamp(value, -1, 1)); };
    return {step(horizontalValue), 0, step(verticalValue)};
}

} // namespace Halvik::InputManager

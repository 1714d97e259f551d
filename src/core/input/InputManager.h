#pragma once

#include "engine/base/Maths.h"

/// Virtual controls, which game code reads by name and the on-screen controls write. They live for the whole process.
namespace Halvik::InputManager {

struct Button {
    /// True only in the frame of the press, until its after-frame step.
    bool isPointerClick() const { return isPointerDown && !isPointerHold; }

    void OnPointerDown();
    void OnPointerUp();
    /// For whoever drives the control: once a frame, after all updates.
    void LateUpdate();

    /// Scaled seconds since the press; 0 when released.
    float pressTime = 0;
    bool isPointerDown = false;
    /// From the frame after the press until the release.
    bool isPointerHold = false;
    /// Only in the frame of the release.
    bool isPointerUp = false;
};

struct Joystick : Button {
    /// The stick's direction on the ground plane; zero at rest.
    Vec3 Direction3D() const;
    /// The same with each axis −1, 0 or 1.
    Vec3 Direction3DRoundedClamped() const;

    // Both run from −1 to 1.
    float verticalValue = 0;
    float horizontalValue = 0;
};

/// Angles are degrees, clockwise on the screen.
struct SteeringWheel : Button {
    /// Turned by the latest drag.
    float relativeAngle = 0;
    /// Turned since the press.
    float totalAngle = 0;
};

inline SteeringWheel Steering;
inline Joystick JoystickLeft, JoystickRight;
inline Button Jump, Fire, Accelerate, Boost, Break, Left, Right, Horn;

} // namespace Halvik::InputManager

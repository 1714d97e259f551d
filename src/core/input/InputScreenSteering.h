#pragma once

#include "core/input/InputScreenControl.h"

namespace Halvik {

/// Drives the virtual steering wheel: the finger turns it about the control's pivot, and a picture follows.
class InputScreenSteering final : public InputScreenControl, public IDragHandler {
public:
    void OnDrag(PointerEvent& pointer) override;

    /// Degrees a second at which the picture follows.
    float steeringSpeed = 10;
    /// How far the picture turns either way.
    float maxSteeringAngle = 70;

private:
    InputManager::SteeringWheel& VirtualControl() const override { return InputManager::Steering; }
    bool OnPress(PointerEvent& pointer) override;
    void OnRelease() override;
    void Update() override;

    Ref<RectTransform> steeringTransform;

    Vec2 lastPoint;
    // Where the picture is going and where it is, anticlockwise.
    float currentAngle = 0;
    float steeringAngle = 0;
    HALVIK_FIELDS(InputScreenSteering, InputScreenControl, steeringTransform, steeringSpeed, maxSteeringAngle)
};

} // namespace Halvik

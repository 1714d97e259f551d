#pragma once

#include "engine/scene/Component.h"
#include "race/car/MotionReaders.h"

class RacerPresenter;

/// Makes a car that is merely placed on the road look driven. From its measured motion it turns the nose into a lane
/// change, leans and pitches the body on its suspension, and spins and steers the wheels.
class RacerTransform final : public Component {
public:
    /// A very long step settles every eased value at once.
    void UpdateVisuals(float deltaTime);

private:
    void OnCreate() override;
    Task Start() override;
    /// After the race has moved the car, so that the way and the time it took belong to the same frame.
    void LateUpdate() override { UpdateVisuals(Time::Delta()); }
    void PoseBody(float sideSpeed, float deltaTime);
    void DriveWheels(Vec3 velocity, float deltaTime);
    void LogFailure() const;

    /// Degrees of tilt for each metre by which the front stands higher than the rear.
    float rotationFactor = -25;
    Ref<RacerPresenter> racer;
    Vec3 bodyPosition;
    float wheelSteering = 0;
    AcceleraReader accelera{1};
    HALVIK_FIELDS(RacerTransform, Component, rotationFactor)
};

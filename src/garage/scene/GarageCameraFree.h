#pragma once

#include "garage/scene/GarageCamera.h"

/// The rig that the player steers: a drag orbits the car, a pinch or the wheel zooms, and left alone it drifts round.
class GarageCameraFree final : public GarageCamera {
private:
    void Update() override;
    Vec3 UpdateCameraPosition() override;
    void UpdateCameraDirection() override;
    void Pinch(Vec2 span);
    void Drag(Vec2 pointer);
    void Idle();
    /// Rises as the camera sinks, which keeps it off the floor.
    Vec3 Pivot() const;

    Vec3 target{0, 1, 0};
    float rotationSpeed = 0.1f;
    Vec2 clampRadius{5, 11};
    Vec2 clampTheta{0.2f, 1.57f};
    Vec2 clampPhi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    float speed = 60;
    /// The last pointer position of a drag, or the last span of a pinch.
    Vec2 initPos;
    /// Whether the next frame of that gesture would be its first.
    bool isOneTouch = false;
    bool isMultiTouch = true;
    HALVIK_FIELDS(GarageCameraFree, GarageCamera, target, rotationSpeed, clampRadius, clampTheta, clampPhi, speed)
};

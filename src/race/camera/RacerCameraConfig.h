#pragma once

#include "core/resources/StaticConfig.h"

/// How the race is filmed, and which of the player's camera rigs is doing it.
class RacerCameraConfig final : public Halvik::StaticConfig<RacerCameraConfig> {
public:
    /// Only StickingFollower and Cinematic move the camera.
    enum class Mode { Off, StickingFollower, QuadCopter, Cinematic, Driver, Front, SideLeft, SideRight };

    struct CameraData {
        /// 0 leaves the camera's own.
        float fieldOfView = 0;
        Vec3 originBlendSpeed{1};
        Vec3 targetBlendSpeed{1};
        /// From the car, along the road's axes.
        Vec3 eyeOffset;
        HALVIK_RECORD(CameraData, fieldOfView, originBlendSpeed, targetBlendSpeed, eyeOffset)
    };

    Mode currentMode = Mode::StickingFollower;
    CameraData stickyFollower;
    CameraData cinematic;

private:
    void OnInitialize() override {}

    HALVIK_FIELDS(RacerCameraConfig, StaticConfig, currentMode, stickyFollower, cinematic)
};

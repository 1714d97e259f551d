#pragma once

#include "engine/scene/Component.h"
#include "race/camera/RacerCameraConfig.h"

class PlayerPresenter;

/// A camera rig under the player's racer. The rig of the configured mode carries the main camera, which looks the way
/// the rig does. The camera's place is eased in the racer's own frame, so it lags behind a lane change but never behind
/// the road, whatever the speed.
class RacerCamera final : public Component {
public:
    using Mode = RacerCameraConfig::Mode;

    static void UpdateAll(float deltaTime);
    void PlayingUpdate(float deltaTime);

    // The race screen writes these before every update.
    static inline float fovScale = 1;
    static inline Vec3 eyeOffset;
    static inline bool isUsingNitors = false;
    static inline bool boostingNitors = false;

private:
    void OnEnable() override { all.push_back(this); }
    void OnDisable() override { std::erase(all, this); }
    Task Start() override;

    void UpdateCamera(const RacerCameraConfig::CameraData& cameraData, float deltaTime);
    void MoveOrigin(const RacerCameraConfig::CameraData& cameraData, float deltaTime) const;

    static inline std::vector<RacerCamera*> all;
    /// Shared, so that a change of rig glides.
    static inline Vec3 cameraOrigin;

    Mode mode = Mode::QuadCopter;
    Ref<PlayerPresenter> presenter;
    HALVIK_FIELDS(RacerCamera, Component, mode)
};

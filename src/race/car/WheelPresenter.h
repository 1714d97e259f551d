#pragma once

#include "data/racers/RacerCustomPresenter.h"

/// One wheel of a car. Others set how it should stand and spin; it poses itself from that every frame.
class WheelPresenter final : public RacerCustomPresenter {
public:
    /// Takes the present placement as the one that Pose starts from.
    void RecordBasePose();
    void Pose();

    /// A left wheel is a mirrored right one.
    bool isLeft = false;
    /// Metres outward.
    float offset = 0;
    /// Degrees.
    float camber = 0;
    float steeringAngle = 0;
    /// Metres of road a second.
    float rotationSpeed = 0;

private:
    Task Start() override;
    void Update() override { Pose(); }

    Ref<SceneObject> tireTransform;
    Vec3 basePosition;
    Quat baseRotation;
    HALVIK_FIELDS(WheelPresenter, RacerCustomPresenter, tireTransform)
};

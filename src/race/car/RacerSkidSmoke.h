#pragma once

#include "engine/scene/Component.h"
#include "race/car/MotionReaders.h"

inline namespace Engine {
class ParticleSystem;
class TrailRenderer;
} // namespace Engine
class RacerPresenter;

/// Leaves tyre marks and smoke behind a racer's wheels in a hard lane change. The race adds it to the car's object.
class RacerSkidSmoke final : public Component {
public:
    RacerSkidSmoke& Setup(const RacerPresenter& racer);
    /// Acts only on a change, so smoke keeps the speed with which it began.
    void ActiveSkidSmoke(bool active, float speed);

private:
    void LateUpdate() override;

    std::vector<Ref<TrailRenderer>> skids;
    std::vector<Ref<ParticleSystem>> smokes;
    AcceleraReader accelera{1};
    bool lastActive = false;
};

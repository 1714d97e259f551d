#pragma once

#include "core/screens/Base.h"

namespace Halvik::Effects {

/// Homes its object onto a target, optionally swerving along a path. It moves the local position towards the target's
/// world position, so the object's parent should stand at the origin. Without a target it does nothing.
class Movement final : public Base {
public:
    /// An offset over time, weighted by the progress towards the target.
    struct CurvePath {
        bool activate = false;
        float speed = 1;
        Curve x{{{0, 0}, {10, 10}}};
        Curve y = x;
        Curve z = x;
        Curve weight{{{0, 0}, {0.5f, 1}, {1, 0}}};
        HALVIK_RECORD(CurvePath, activate, speed, x, y, z, weight)
    };

    /// In every frame that the object spends on its target.
    Event<> OnReachTarget;

    Ref<SceneObject> target;
    /// Units a second, over the progress from 0 to 1.
    Curve speed{{{0, 1}, {0.5f, 5}, {1, 1}}};
    CurvePath curvePath;

private:
    Task Start() override;
    void Update() override;
    float Progress() const;

    float moveTime = 0;
    /// The distance at the start.
    float moveTimeMax = 0;
    Vec3 pos;
    Vec3 initPosition;
    HALVIK_FIELDS(Movement, Base, target, speed, curvePath)
};

} // namespace Halvik::Effects

#pragma once

#include "core/screens/Base.h"

/// Moves its rectangle to a destination along a curve, which may overshoot.
class UIMover final : public Base {
public:
    /// Jumps to the anchored position and rests there.
    UIMover& Setup(Vec3 position);
    Vec3 Destination() const { return destPosition; }
    void SetDestination(Vec3 value);

    float totalTime = 1;
    /// The part of the way, over the part of the time.
    Curve movement{{{0, 0}, {1, 1}}};

private:
    void OnCreate() override;
    void Update() override;

    Vec3 initPosition;
    Vec3 destPosition;
    /// Nothing while it rests.
    std::optional<float> timer;
    HALVIK_FIELDS(UIMover, Base, totalTime, movement)
};

#pragma once

#include "engine/scene/Component.h"
#include "race/racers/RecentObjects.h"

class PlayerPresenter;
class TrafficCar;

/// Sits on a racer's car and reports each traffic car that it overtakes, once, with the gap between their sides. Gaps
/// are measured across the road, so that a bend neither widens nor narrows them.
class RacerTrafficCounter final : public Component {
public:
    /// The gaps that are worth a full near miss, and none.
    float MinSizeDistance() const { return minSizeDistance; }
    float MaxSizeDistance() const { return maxSizeDistance; }
    void ScaleDistances(float factor);

private:
    void OnCreate() override;
    Task Start() override;
    void FixedUpdate() override;

    /// `position` is the racer's line (x) and distance (z).
    void CountTrafficCar(Vec3 position, std::size_t index);
    TrafficCar* FindAlongside(float distance) const;

    /// Half the car's width.
    float width = 1;
    Ref<PlayerPresenter> player;
    /// The cars alongside.
    std::array<Ref<TrafficCar>, 4> trafficCar;
    RecentObjects trafficCounted;
    /// Where the racer was at the last physics step.
    float lastDistance = 0;
    float minSizeDistance = 0;
    float maxSizeDistance = 0;
};

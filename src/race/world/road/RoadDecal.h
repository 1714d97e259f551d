#pragma once

#include "engine/scene/Component.h"

/// A group of decals or props that leaps ahead whenever the player has passed it, under the skies that suit it.
class RoadDecal final : public Component {
public:
    enum class SkyMode { Day = 2, DayRain = 4, DaySnow = 8, Night = 16, NightRain = 32, NightSnow = 64 };

    /// Whether the set holds the sky of the current race.
    static bool Verify(SkyMode mode);
    /// Moves to the road at that distance, and scatters the children across it.
    void SetTransform(float distance);

private:
    Task Start() override;

    SkyMode skyMode{};
    float nextDistance = 200;
    /// How far the children keep from the road's edges.
    float randomRangeX = 3;
    Vec2 randomRangeZ{-20, 20};
    Vec2 childrenRotationRange;
    HALVIK_FIELDS(RoadDecal, Component, skyMode, nextDistance, randomRangeX, randomRangeZ, childrenRotationRange)
};

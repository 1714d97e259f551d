#pragma once

#include "engine/scene/Component.h"

/// Puts traffic on the road far ahead of the player: one car or two for each slot, a fixed length of road, that the
/// player enters. A slot's number seeds what it holds, so every client of a room meets the same traffic.
class TrafficsGenerator final : public Component {
public:
    static int CurrPosition();
    void CheckAndGenerate(int currentPosition);

private:
    /// What was drawn for one car.
    struct Spawn {
        int templateIndex = 0;
        int lane = 0;
        /// Metres beyond the usual distance.
        float lead = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    Task Start() override;

    void GenerateSlot(int slot);
    /// From -2 to 2, and never the same twice running.
    int GetNewLine();
    void Create(const Spawn& spawn, float jitter);

    /// Metres to the right.
    float trafficOffset = 0;
    /// Whether the cars stand, facing the racers.
    bool reverse = false;
    HALVIK_FIELDS(TrafficsGenerator, Component, trafficOffset, reverse)

    float baseDistance = 12.5f;
    /// The length of a slot.
    int maxDistance = -1;
    int lastseed = -1;
    int lastline = 5;
    /// The next car's id.
    int count = 1;
};

#pragma once

#include "core/values/Blenders.h"
#include "engine/canvas/Label.h"

/// Shows how far back the next racer is, and on which side, once that racer has dropped out of sight.
class UiPlayingBehindDistance final : public Component {
public:
    /// Writes the gaps to the racers just ahead and just behind into the player's stats.
    static void MeasureGaps();

private:
    void OnCreate() override;
    Task Start() override;
    void Update() override;
    void Refresh();

    Ref<SceneObject> holder;
    Ref<Label> label;
    float minDistance = 4;
    float positionSpeed = 20;
    /// Interface units to a metre across the road.
    float positionRange = 450;
    HALVIK_FIELDS(UiPlayingBehindDistance, Component, holder, label, minDistance, positionSpeed, positionRange)

    Halvik::BlenderValue position;
};

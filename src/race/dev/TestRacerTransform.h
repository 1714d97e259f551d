#pragma once

#include "engine/scene/Component.h"

/// An authoring aid that holds its object on the middle of the road, facing along it.
class TestRacerTransform final : public Component {
public:
    /// The distance along the road.
    float currPosZ = 0;

private:
    void Update() override;

    HALVIK_FIELDS(TestRacerTransform, Component, currPosZ)
};

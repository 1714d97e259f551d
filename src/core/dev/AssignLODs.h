#pragma once

#include "engine/scene/Component.h"

/// An authoring aid that makes the small meshes below it vanish with distance. It acts only when asked.
class AssignLODs final : public Component {
public:
    void RemoveAllLODs();
    /// Gives every mesh renderer a group with that renderer as its one level.
    void AssignLOD();
    /// Sets the height on the screen below which each group vanishes, from its size.
    void UpdateLOD();

    float sizeBase = 0.015f;
    float sizeRatio = 0;
    HALVIK_FIELDS(AssignLODs, Component, sizeBase, sizeRatio)
};

#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {
class Light;
}

/// Eases the garage's main light towards what the active camera rig asks for.
class GarageLight final : public Component {
public:
    static inline Vec3 direction{0, -1, 0};
    static inline float intensity = 1;

private:
    void OnCreate() override;
    void Update() override;

    /// By default the first light on the object or below it.
    Ref<Light> mainlight;
    HALVIK_FIELDS(GarageLight, Component, mainlight)
};

#pragma once

#include "engine/scene/Component.h"

/// Falling rain or snow before the camera, which drives at the player harder with speed. It removes itself under any
/// other sky.
class WeatherDrop final : public Component {
public:
    enum class Type { Rain, Snow };

    /// False in a tunnel.
    static inline bool Activated = true;

private:
    Task Start() override;
    void FixedUpdate() override;

    Type type = Type::Rain;
    float yFactor = 0.03f;
    Ref<SceneObject> emitter;
    HALVIK_FIELDS(WeatherDrop, Component, type, yFactor, emitter)

    /// Unset until this has started under its own sky.
    std::optional<Vec3> startPosition;
};

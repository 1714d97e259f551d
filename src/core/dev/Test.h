#pragma once

#include "engine/scene/Component.h"

/// A probe for experiments: shows how fast `position` changes as the scale of an object.
class Test final : public Component {
public:
    static inline Vec3 position;

private:
    void Update() override;

    Ref<SceneObject> visual;
    Vec3 lastValue;
    HALVIK_FIELDS(Test, Component, visual, lastValue)
};

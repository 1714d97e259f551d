#pragma once

#include "engine/scene/Component.h"

/// A rough frame rate for effects that scale their work by it, measured while one of these is in the scene.
class Fps final : public Component {
public:
    /// 0 until the first half second has passed.
    static inline float Current = 0;

private:
    void Update() override;

    float timeCounter = 0;
    int frameCounter = 0;
};

#pragma once

#include "engine/canvas/Label.h"

namespace Halvik::Console {

/// The console's frame rate, once a second, coloured by how playable it is.
class FPS final : public Component {
public:
    static inline float current = 0;

private:
    void OnCreate() override;
    void Update() override;

    /// By default the label on this object.
    Ref<Label> fpsLabel;
    float timeCounter = 0;
    int frameCounter = 0;
    HALVIK_FIELDS(FPS, Component, fpsLabel)
};

} // namespace Halvik::Console

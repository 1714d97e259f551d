#pragma once

#include "engine/scene/Component.h"

namespace Halvik::Effects {

/// Tunes the graphics to the machine, once, from its creation: from full quality it lowers one setting after each
/// steady reading of the frame rate, until the game is smooth or nothing is left to lower.
class CameraFX_Optimizer final : public Component {
public:
    /// From the tuner's creation until it finishes or is destroyed.
    static inline bool IsRunning = false;
    /// The latest reading; 0 before the first.
    static inline int Fps = 0;
    /// 1, and one more for each steady reading.
    static inline int Step = 0;

private:
    void OnCreate() override { IsRunning = true; }
    Task Start() override;
    void Update() override;
    void OnDestroy() override;

    float timeCounter = 0;
    int frameCounter = 0;
    int lastfps = 0;
};

} // namespace Halvik::Effects

#pragma once

#include "engine/scene/Component.h"

namespace Halvik::Services {

/// Reports the average frame rate of races to analytics, once for every twenty seconds.
class Services_SpecialEvents final : public Component {
public:
    static void SubmitFPS();

private:
    Task Start() override;
    void Update() override { ++_frameCountAvg; }
    static Task SubmitFPSRoutine();
    static void OnPause(bool pauseStatus);
    static void BeginWindow();

    static inline int _frameCountAvg = 0;
    static inline float _lastUpdateAvg = 0;
    static inline double _lastPauseStartTime = 0;
    /// The time spent in the background during this window.
    static inline double _pauseDurationAvg = 0;
};

} // namespace Halvik::Services

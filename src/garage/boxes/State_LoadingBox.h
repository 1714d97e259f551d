#pragma once

#include "core/screens/GameState.h"

/// The screen of the two free boxes.
class State_LoadingBox final : public Halvik::GameState {
public:
    /// Load-phase hook, after the first scene: on a new installation, starts both boxes' timers.
    static void Initialize();

private:
    Task Start() override;
};

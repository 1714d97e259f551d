#pragma once

#include "engine/scene/Component.h"

namespace Halvik {

/// Runs, once a frame and in order, the actions that any thread has queued for the main one.
class MainThread final : public Component {
public:
    /// Load-phase hook, after the first scene: creates the dispatcher, which outlives scene loads.
    static void InitializeOnLoad();

    /// From any thread. An action queued by another action runs in the same pass.
    static void Call(Action action);

private:
    void Update() override;
};

} // namespace Halvik

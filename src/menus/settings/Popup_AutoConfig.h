#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Label.h"

/// The graphics test. Its template carries the tuner, and it closes by itself when the tuner has finished.
class Popup_AutoConfig final : public Halvik::GameState {
public:
    /// Writes the tuner's progress into the label for as long as it runs.
    static Task FollowTuner(Ref<Label> label);

    void Back() override {}

private:
    Task Start() override;

    Ref<Label> infoLabel;
    HALVIK_FIELDS(Popup_AutoConfig, GameState, infoLabel)
};

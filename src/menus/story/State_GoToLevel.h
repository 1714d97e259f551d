#pragma once

#include "core/screens/GameState.h"

/// A screen with no behaviour but to show its panels. Nothing leads to it.
class State_GoToLevel final : public Halvik::GameState {
private:
    Task Start() override;

    HALVIK_FIELDS(State_GoToLevel, GameState)
};

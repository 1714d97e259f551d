#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"

/// A choice of three books of the story, of which only the first can be entered. The home screen does without it.
class State_Story final : public Halvik::GameState {
private:
    Task Start() override;

    Ref<Button> chapter1Button;
    Ref<Button> chapter2Button;
    Ref<Button> chapter3Button;
    HALVIK_FIELDS(State_Story, GameState, chapter1Button, chapter2Button, chapter3Button)
};

#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"

/// Greets a player who has not accepted the terms yet. Its buttons wait for the graphics tuner.
class Popup_Welcome final : public Halvik::GameState {
public:
    /// The action runs when the popup has begun to close.
    Popup_Welcome& SetCallback(Action onNextTask);

    void Back() override;

private:
    Task Start() override;
    void ShowButtons(bool areShown);

    Ref<Label> infoLabel;
    Ref<Button> termsButton;
    Ref<Button> nextButton;
    Action onNextTaskFunc;
    HALVIK_FIELDS(Popup_Welcome, GameState, infoLabel, termsButton, nextButton)
};

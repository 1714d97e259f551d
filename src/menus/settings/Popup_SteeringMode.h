#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"

/// Chooses how the player steers.
class Popup_SteeringMode final : public Halvik::GameState {
public:
    /// The action runs when the popup closes, with a choice or without.
    Popup_SteeringMode& Setup(Action onClose);

    void Back() override;

private:
    Task Start() override;

    /// A sibling of the buttons, which frames the chosen one.
    Ref<RectTransform> selected;
    Ref<Button> defaultModeButton;
    Ref<Button> runnerModeButton;
    Ref<Button> tiltModeButton;
    Action onCloseFunc;
    HALVIK_FIELDS(Popup_SteeringMode, GameState, selected, defaultModeButton, runnerModeButton, tiltModeButton)
};

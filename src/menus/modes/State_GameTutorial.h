#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "menus/modes/UiGameTutorial.h"

/// Shows the tutorial race and starts it. It can be repeated, and needs no fuel.
class State_GameTutorial final : public Halvik::GameState {
public:
    /// The player drives a loaned racer. The very first race follows no advert.
    static void StartTutorial();

private:
    Task Start() override;

    Ref<UiGameTutorial> info;
    Ref<Button> tutorialRaceButton;
    HALVIK_FIELDS(State_GameTutorial, GameState, info, tutorialRaceButton)
};

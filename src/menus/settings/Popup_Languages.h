#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Toggle.h"

/// Chooses the language. Every label follows at once.
class Popup_Languages final : public Halvik::GameState {
public:
    void Back() override {}

private:
    Task Start() override;

    Ref<Button> continueButton;
    /// By language index, in one group.
    std::vector<Ref<Toggle>> languageTaggles;
    HALVIK_FIELDS(Popup_Languages, GameState, continueButton, languageTaggles)
};

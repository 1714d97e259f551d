#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"

/// Takes the user name and the transfer key of an account that is to move to this device.
class Popup_TransferAccount final : public Halvik::GameState {
    Task Start() override;
    void Transfer() const;

    Ref<InputField> userInput;
    Ref<InputField> keyInput;
    Ref<Button> transferButton;
    HALVIK_FIELDS(Popup_TransferAccount, GameState, userInput, keyInput, transferButton)
};

#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "ui/localization/LocalText.h"

/// Asks for one line of text.
class Popup_InputText final : public Halvik::GameState {
public:
    /// Runs once, when the popup has begun to close: with what was typed, or with the default after a cancel.
    using Callback = std::function<void(bool isOk, const std::string& text)>;

    Popup_InputText& Setup(std::string_view message, std::string_view defaultValue, Callback callback);
    void Back() override { Close(false); }

private:
    void OnCreate() override;
    Task Start() override;
    void Close(bool isOk);

    /// Without a key.
    Ref<Halvik::Localization::LocalText> desc;
    Ref<InputField> input;
    Ref<Button> okButton;
    Ref<Button> cancelButton;
    std::string defaultText;
    Callback callbackFunc;
    HALVIK_FIELDS(Popup_InputText, GameState, desc, input, okButton, cancelButton)
};

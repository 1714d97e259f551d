#pragma once

#include "core/screens/GameState.h"
#include "engine/base/Format.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"

/// A message with an OK button, a cancel button or both. Set it up in the frame in which it was opened: it then sizes
/// itself to its text. The message is plain text, so it may quote another player's name.
class Popup_Confirm final : public Halvik::GameState {
public:
    /// Runs once, when the popup has begun to close. The back key answers false. May be empty.
    using Callback = std::function<void(bool isOk)>;

    Popup_Confirm& Setup(bool displayOkButton, bool displayCancelButton, Callback callback);
    Popup_Confirm& Setup(int stringId, bool displayOkButton, bool displayCancelButton, Callback callback);
    Popup_Confirm& Setup(std::string_view desc, bool displayOkButton, bool displayCancelButton, Callback callback);

    Popup_Confirm& SetText(int stringId);
    Popup_Confirm& SetText(std::string_view desc);
    /// With arguments the text is a format.
    Popup_Confirm& SetText(int stringId, const FormatArgs& args);
    Popup_Confirm& SetText(std::string_view desc, const FormatArgs& args);

    void Close(bool isok);
    void Back() override { Close(false); }

private:
    void OnCreate() override;
    Task Start() override;

    float minHeight = 200;
    float maxHeight = 450;
    /// The room that the OK button takes from the bottom of the label.
    float buttonSize = 55;
    Ref<RectTransform> panel;
    /// Stretched across the panel.
    Ref<Label> descLabel;
    Ref<Button> okButton;
    Ref<Button> cancelButton;
    Callback callbackFunc;
    HALVIK_FIELDS(Popup_Confirm, GameState, minHeight, maxHeight, buttonSize, panel, descLabel, okButton, cancelButton)
};

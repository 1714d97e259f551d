/*
 * Asks for a text and hands the answer to a callback; both buttons and the back key end in Close.
 */
#include "ui/popups/Popup_InputText.h"

#include "core/screens/UiShowHide.h"

HALVIK_REGISTER(Popup_InputText)

Popup_InputText& Popup_InputText::Setup(std::string_view message, std::string_view defaultValue, Callback callback)
{
    desc->SetText(message);
    input->SetText(defaultValue);
    // Kept apart from the field, whose content changes with typing.
    defaultText = defaultValue;
    callbackFunc = std::move(callback);
    return *this;
}

void Popup_InputText::OnCreate()
{
    okButton->onClick.Add(*this, [this] { Close(true); });
    cancelButton->onClick.Add(*this, [this] { Close(false); });
}

Task Popup_InputText::Start()
{
    UiShowHide::ShowAll(this);
    return {};
}

void Popup_InputText::Close(bool isOk)
{
    // The base version, because Back here would call Close again.
    GameState::Back();
    if (const Callback callback = std::exchange(callbackFunc, nullptr))
        callback(isOk, isOk ? input->GetText() : defaultText);
}

/*
 * Shows a message with up to two buttons and reports how it was answered. The Setup overloads
 * store the callback, arrange the buttons and pass the message to SetText, whose overloads all end
 * in the one that shapes and wraps it. Start measures the finished label, so text and buttons must
 * be in place before it runs.
 */
#include "ui/popups/Popup_Confirm.h"

#include "core/helpers/TransformEx.h"
#include "core/screens/UiShowHide.h"
#include "ui/localization/LocalKit.h"
#include "ui/localization/TextEx.h"

using namespace Halvik::Localization;
using TransformEx::Edge;

HALVIK_REGISTER(Popup_Confirm)

Popup_Confirm& Popup_Confirm::Setup(bool displayOkButton, bool displayCancelButton, Callback callback)
{
    callbackFunc = std::move(callback);
    okButton->SetActive(displayOkButton);
    cancelButton->SetActive(displayCancelButton);
    // An edge of 20 becomes 75 with the default buttonSize. Start counts this edge among its
    // margins, so the panel makes room for the button too.
    if (displayOkButton)
        TransformEx::SetEdge(descLabel, Edge::Bottom, TransformEx::GetEdge(descLabel, Edge::Bottom) + buttonSize);
    return *this;
}

Popup_Confirm& Popup_Confirm::Setup(int stringId, bool displayOkButton, bool displayCancelButton, Callback callback)
{
    return Setup(displayOkButton, displayCancelButton, std::move(callback)).SetText(stringId);
}

Popup_Confirm& Popup_Confirm::Setup(std::string_view desc, bool displayOkButton, bool displayCancelButton,
                                    Callback callback)
{
    return Setup(displayOkButton, displayCancelButton, std::move(callback)).SetText(desc);
}

Popup_Confirm& Popup_Confirm::SetText(int stringId)
{
    return SetText(LocalKit::Get(stringId));
}

Popup_Confirm& Popup_Confirm::SetText(std::string_view desc)
{
    TextEx::SetTextAndWrap(descLabel, desc, false, LocalKit::IsPersian());
    return *this;
}

Popup_Confirm& Popup_Confirm::SetText(int stringId, const FormatArgs& args)
{
    return SetText(LocalKit::Get(stringId), args);
}

Popup_Confirm& Popup_Confirm::SetText(std::string_view desc, const FormatArgs& args)
{
    // Arguments go in before shaping, so a Persian name is joined along with the rest.
    return SetText(FormatList(desc, args));
}

void Popup_Confirm::Close(bool isok)
{
    // Calls the base class by name, since this class's own Back leads here again.
    GameState::Back();
    // The member is emptied before the call, so a second Close finds nothing to run.
    if (const Callback callback = std::exchange(callbackFunc, nullptr))
        callback(isok);
}

void Popup_Confirm::OnCreate()
{
    descLabel->richText = false;
    okButton->onClick.Add(*this, [this] { Close(true); });
    cancelButton->onClick.Add(*this, [this] { Close(false); });
}

Task Popup_Confirm::Start()
{
    const float margins = TransformEx::GetEdge(descLabel, Edge::Top) + TransformEx::GetEdge(descLabel, Edge::Bottom);
    // With margins of 95, a text 60 high gives 155 and is raised to 200, while one 400 high gives
    // 495 and is cut to 450.
    panel->SetHeight(Clamp(margins + descLabel->PreferredHeight(), minHeight, maxHeight));
    UiShowHide::ShowAll(this);
    return {};
}

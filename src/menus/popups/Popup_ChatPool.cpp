/*
 * Makes a button for each configured phrase and hands the index of the chosen one to the callback
 * given to Setup.
 */
#include "menus/popups/Popup_ChatPool.h"

#include "core/helpers/SceneObjectEx.h"
#include "core/screens/UiShowHide.h"
#include "data/config/GlobalConfig.h"
#include "ui/localization/LocalText.h"

HALVIK_REGISTER(Popup_ChatPool)

Popup_ChatPool& Popup_ChatPool::Setup(Callback onClick)
{
    onClickFunc = std::move(onClick);
    return *this;
}

Task Popup_ChatPool::Start()
{
    for (int index = 0; index < std::ssize(GlobalConfig::Chats()); ++index) {
        Button& phrase = *SceneObjectEx::Clone<Button>(itemTemplate);
        // The phrase is set as plain text, not looked up by a key.
        phrase.GetComponentInChildren<Halvik::Localization::LocalText>()->SetText(GlobalConfig::GetChat(index));
        // The index is captured by value, so each button keeps its own.
        phrase.onClick.Add(*this, [this, index] { Choose(index); });
    }
    SceneObjectEx::DestroyNow(itemTemplate);
    UiShowHide::ShowAll(this);
    return {};
}

void Popup_ChatPool::Choose(int index)
{
    Back();
    // The callback is optional; without one a choice just closes the popup.
    if (onClickFunc)
        onClickFunc(index);
}

/*
 * On a click, both typed entries go to Account::Transfer, but only if each passes
 * CoreEx::HasContent with a minimum of 3. Otherwise the click does nothing and the popup stays as
 * it is.
 */
#include "menus/profile/Popup_TransferAccount.h"

#include "core/helpers/CoreEx.h"
#include "core/screens/UiShowHide.h"
#include "data/account/Account.h"

HALVIK_REGISTER(Popup_TransferAccount)

Task Popup_TransferAccount::Start()
{
    transferButton->onClick.Add(*this, [this] { Transfer(); });
    UiShowHide::ShowAll(this);
    return {};
}

void Popup_TransferAccount::Transfer() const
{
    constexpr int ShortestEntry = 3;
    if (CoreEx::HasContent(userInput->GetText(), ShortestEntry) &&
        CoreEx::HasContent(keyInput->GetText(), ShortestEntry))
        Account::Transfer(userInput->GetText(), keyInput->GetText());
}

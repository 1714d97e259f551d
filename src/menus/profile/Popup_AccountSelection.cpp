/*
 * Asks whether to load the profile from the server, and has the choice confirmed in a second popup
 * before the callback hears of it. Closing and keeping the current profile do the same thing: they
 * go back without running the callback.
 */
#include "menus/profile/Popup_AccountSelection.h"

#include "core/screens/GameManager.h"
#include "core/screens/UiShowHide.h"
#include "ui/popups/Popup_Confirm.h"

HALVIK_REGISTER(Popup_AccountSelection)

Popup_AccountSelection& Popup_AccountSelection::Setup(const ProfileData& /*newprofile*/, Callback callback)
{
    callbackFunc = std::move(callback);
    return *this;
}

Task Popup_AccountSelection::Start()
{
    closeButton->onClick.Add(*this, [this] { Back(); });
    keepCurrentButton->onClick.Add(*this, [this] { Back(); });
    fromServerButton->onClick.Add(*this, [this] { Confirm(true); });
    UiShowHide::ShowAll(this);
    return {};
}

void Popup_AccountSelection::Confirm(bool takesServerProfile)
{
    constexpr int LoadQuestion = 111062;
    constexpr int KeepQuestion = 111069;
    const auto onAnswer = Guarded(*this, [this, takesServerProfile](bool isOk) {
        // Declining the question leaves this popup open, so the player can choose again.
        if (!isOk)
            return;
        // This popup closes before the callback runs, and the callback may be empty.
        GameState::Back();
        if (callbackFunc)
            callbackFunc(takesServerProfile);
    });
    gameManager()->OpenPopup<Popup_Confirm>()->Setup(takesServerProfile ? LoadQuestion : KeepQuestion, true, true,
                                                     onAnswer);
}

/*
 * Puts two popups in front of an erasure: Begin asks for the user name, Confirm asks once more,
 * and Erase runs only after OK in both. Erase clears the stored data and the profile in memory
 * before UploadAndQuit starts the sync, so what is uploaded is the emptied profile.
 */
#include "menus/profile/ProgressReset.h"

#include "core/screens/GameManager.h"
#include "core/storage/PrefsEx.h"
#include "data/account/Account.h"
#include "data/profile/Profile.h"
#include "engine/base/Text.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "menus/header/UiHeader.h"
#include "ui/localization/LocalKit.h"
#include "ui/popups/Popup_Confirm.h"
#include "ui/popups/Popup_InputText.h"
#include "ui/popups/Popup_Loading.h"

namespace {

constexpr int ConfirmQuestion = 111176;
constexpr int UsernameRequest = 111177;

// Tries the upload at most twice. The second answer is ignored, so the game quits even if both
// attempts fail.
void UploadAndQuit()
{
    Account::SyncWidthServer(true, [](bool isUploaded) {
        if (isUploaded)
            Application::Quit();
        else
            Account::SyncWidthServer(true, [](bool) { Application::Quit(); });
    });
}

void Erase()
{
    Popup_Loading::Display();
    // Its fuel counter would go on writing to the erased profile during the upload.
    UiHeader::Destroy();
    Halvik::PrefsEx::ClearData();
    Preferences::DeleteAll();
    Profile::Reset();
    UploadAndQuit();
}

void Confirm()
{
    Base::gameManager()->OpenPopup<Popup_Confirm>()->Setup(ConfirmQuestion, true, true, [](bool isOk) {
        if (isOk)
            Erase();
    });
}

} // namespace

void ProgressReset::Begin()
{
    const std::string request = Halvik::Localization::LocalKit::Get(UsernameRequest);
    Base::gameManager()->OpenPopup<Popup_InputText>()->Setup(request, "", [](bool isOk, const std::string& text) {
        // Spaces around the entry are forgiven, but the rest must match exactly. A wrong name ends
        // the matter without a message.
        if (isOk && Text::Trim(text) == Account::Username())
            Confirm();
    });
}

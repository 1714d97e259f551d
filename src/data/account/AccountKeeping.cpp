#include "core/screens/GameManager.h"
#include "core/storage/PrefsEx.h"
#include "data/account/Account.h"
#include "data/profile/Profile.h"
#include "engine/base/CheckedCopy.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "ui/popups/Popup_Confirm.h"
#include "ui/popups/Popup_Loading.h"

#include <cstdio>

namespace {

constexpr int SaveFailedMessage = 111178;
constexpr int IdentityLostMessage = 111179;
constexpr float SaveRetrySeconds = 10;

/// Moves a file or folder to its name with the suffix. Nothing is deleted.
void MoveAside(const std::string& path, const std::string& suffix)
{
    if (Files::Exists(path) && std::rename(path.c_str(), (path + suffix).c_str()) != 0)
        Log::Error("[Account] cannot move {} aside", path);
}

} // namespace

void Account::TellSaveFailed()
{
    if (std::exchange(isSaveFailureTold, true) || !Base::gameManager() || Application::IsQuitRequested())
        return;
    Base::gameManager()->OpenPopup<Popup_Confirm>()->Setup(SaveFailedMessage, true, false, {});
}

/// Every save point tries again as well; this one saves what was earned in a race that has none for a while.
Task Account::RetryFailedSaves()
{
    for (;;) {
        co_await RealSeconds(SaveRetrySeconds);
        if (isSaveFailing)
            SaveToLocal();
    }
}

void Account::OfferFreshStart()
{
    Popup_Loading::Hide();
    Base::gameManager()->OpenPopup<Popup_Confirm>()->Setup(IdentityLostMessage, true, true, [](bool isOk) {
        Application::Quit();
        if (isOk)
            SetFilesAside();
    });
}

/// The next launch starts afresh, and what this one held stays beside it for whoever can mend it.
void Account::SetFilesAside()
{
    const Folders& folders = Folders::Current();
    const std::string suffix = fmt::format(".lost-{}", Time::UtcMilliseconds() / 1000);
    // What is held in memory must not be saved back into the new folder.
    Halvik::PrefsEx::OnDataCleared()();
    Preferences::Save();
    MoveAside(folders.data, suffix);
    MoveAside(folders.preferencesFile, suffix);
    MoveAside(CheckedCopy::PathFor(folders.preferencesFile), suffix);
    Preferences::DeleteAll();
    Files::MakeFolder(folders.data);
    Profile::Reset();
    Local() = {};
    isIdentityLost = !Device::KeepIdentifier();
}

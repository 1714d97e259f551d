/*
 * Logs in through a chain of callbacks: the configuration download, the token request, the
 * profile, then the private game data, each step started from the answer to the one before. The
 * saved record behind Local() carries the progress, and its flags recievedProfileV3 and
 * recievedData let a later login skip what it already has. An ordinary failure answers false and
 * leaves the flag of its step unset, so the next login takes that step up again. A moved account
 * leaves the chain through Transferred, which a successful Transfer uses too.
 */
#include "core/helpers/CoreEx.h"
#include "core/helpers/Utilities.h"
#include "core/screens/GameManager.h"
#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/config/News.h"
#include "data/profile/Profile.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "ui/popups/Popup_Confirm.h"
#include "ui/popups/Popup_Loading.h"

using CoreEx::SafeInvoke;
using Halvik::Http;
namespace Online = Halvik::Online;

namespace {

constexpr int FileTimeout = 10;
constexpr int FileEfforts = 5;

constexpr int TransferDoneMessage = 111064;
constexpr int AccountMovedMessage = 111067;
constexpr int TransferFailedMessage = 111149;

/// A shorter token or profile counts as none.
bool IsPresent(std::string_view text)
{
    // For example, an empty JSON object, "{}", has length 2 and so counts as no profile.
    constexpr int Shortest = 5;
    return Text::Length(text) >= Shortest;
}

/// The time in the URL, the device's local time, keeps caches from answering.
void DownloadFile(std::string_view name, Http::TextCompletion onCompleted)
{
    Http::DownloadText(fmt::format("{}configs/{}/{}{}?{}", Online::OnlineDomain(), GlobalConfig::Instance().version,
                                   GlobalConfig::Prefix, name, Time::LocalTicks()),
                       std::move(onCompleted), FileTimeout, FileEfforts);
}

Ref<Popup_Confirm> OpenMessage()
{
    return Base::gameManager()->OpenPopup<Popup_Confirm>();
}

} // namespace

void Account::Login(Callback callback)
{
    if (isIdentityLost)
        return OfferFreshStart();
    // Nothing waits for the news. A failed download leaves the flag false, and the next Login
    // tries again.
    if (!isNewsUpdated)
        DownloadFile("news.txt", [](const Http::Reply& text) { isNewsUpdated = text && News::SetData(*text); });
    if (isGlobalConfigUpdated)
        return LoginToServer(callback);
    DownloadFile("config.txt", [callback = std::move(callback)](const Http::Reply& text) {
        // A text that arrives but cannot be read counts as not updated, just like a failed
        // download. The login goes on in either case, and SetStop is told the result before it
        // does.
        isGlobalConfigUpdated = text && GlobalConfig::SetData(*text);
        Online::SetStop(!isGlobalConfigUpdated);
        LoginToServer(callback);
    });
}

void Account::LoginToServer(const Callback& callback)
{
    Online::Login("", [callback](bool ok, const std::string& answer) {
        if (!ok)
            return OnLoginRefused(answer, callback);
        if (!IsPresent(answer))
            return SafeInvoke(callback, false);
        // A different token stops here, before anything of the other account is stored over this
        // one's. Where no token is held, as after an "invalid" refusal, the answer is accepted
        // whatever it is.
        if (IsPresent(Local().token) && Local().token != answer) {
            if (!isServerNew)
                return Transferred(answer, AccountMovedMessage);
            // This device's progress is all that is left of the account: it goes to the new one at the next sync.
            Log::Warning("[Account] the server has lost its accounts; this device's progress goes to a new one");
            // Makes GetProfile ask the server again instead of going on with the old account's
            // names. When the username it gets differs, it also resets recievedData and the
            // snapshot.
            Local().recievedProfileV3 = false;
        }
        Local().token = answer;
        GetProfile(callback);
    });
}

void Account::OnLoginRefused(const std::string& reason, const Callback& callback)
{
    if (reason == "update") {
        Popup_Loading::ForceUpdate = true;
        return;
    }
    if (reason == "fraud")
        return Popup_Loading::DisplaySuspendedAccount();
    if (reason == "invalid") {
        // The next login accepts any token, which may be another account's.
        Local().token.clear();
        Local().recievedProfileV3 = false;
    }
    // Of the reasons that end here, only "invalid" has touched the record. After another one the
    // token is still held, and the next login is checked against it.
    SafeInvoke(callback, false);
}

void Account::GetProfile(const Callback& callback)
{
    // A profile already fetched is not fetched again, so a nickname or avatar set on this device
    // since then is not overwritten by a login.
    if (Local().recievedProfileV3)
        return FetchUserData(callback);
    Online::Profile::Get([callback](bool ok, const Online::Profile::Data& profile) {
        if (!ok)
            return SafeInvoke(callback, false);
        LocalData& local = Local();
        // Must come before serverProfie is replaced below. What was fetched under another username
        // says nothing about this account, so FetchUserData has to ask again.
        if (profile.username != local.serverProfie.username) {
            local.recievedData = false;
            local.profileDataSnapshot.clear();
        }
        local.recievedProfileV3 = true;
        local.serverProfie = profile;
        // Saved before the next request, so that if that one fails, a later login resumes at
        // FetchUserData.
        SaveToLocal();
        FetchUserData(callback);
    });
}

void Account::FetchUserData(const Callback& callback)
{
    if (Local().recievedData)
        return SafeInvoke(callback, true);
    Online::Userdata::GetPrivate([callback](bool ok, const std::string& compressed) {
        const bool hasCopy = IsPresent(compressed);
        // Three results: a failed request or an unreadable record answers false and may be tried
        // again; no copy on the server also answers false, but counts as received; a copy answers
        // true.
        if (!ok || (hasCopy && !AdoptUserData(compressed)))
            return SafeInvoke(callback, false);
        // A newer game's record has been emptied, and must not replace the server's copy.
        Local().recievedData = !Profile::Data().netdata.IsNewerThanGame();
        SaveToLocal();
        SafeInvoke(callback, hasCopy);
    });
}

/// False when the copy is worth another try. One that does not even decompress is ignored.
bool Account::AdoptUserData(const std::string& compressed)
{
    const std::string json = Halvik::Utilities::DecompressString(compressed);
    if (!IsPresent(json))
        return true;
    // Parsed into a record of its own, so a text that fails halfway leaves the current profile
    // untouched.
    auto record = FromJson<ProfileData::NetData>(json);
    if (!record) {
        Log::Warning("[Account] The server's copy of the profile cannot be read");
        return false;
    }
    Profile::Data().netdata = std::move(*record);
    Local().profileDataSnapshot = json;
    return true;
}

void Account::Transfer(std::string username, std::string password)
{
    Popup_Loading::Display();
    Online::TranserAccount(std::move(username), std::move(password), [](const std::string& token) {
        Popup_Loading::Hide();
        if (IsPresent(token))
            Transferred(token, TransferDoneMessage);
        else
            OpenMessage()->Setup(TransferFailedMessage, true, false, {});
    });
}

void Account::Transferred(const std::string& token, int messageId)
{
    // Set before the player answers the message, because until then the game runs on with the old
    // profile in memory.
    isTransferred = true;
    Popup_Loading::Hide();
    // The token is captured by value: the reference passed in may be gone by the time the popup is
    // answered.
    OpenMessage()->Setup(messageId, false, true, [token](bool) {
        Application::Quit();
        Preferences::DeleteAll();
        Halvik::PrefsEx::ClearData();
        Profile::Reset();
        // The other fields fall back to their defaults, so both received flags are false and the
        // next launch fetches this account's profile and data. It is saved after the clearing, so
        // that the token is what remains.
        Local() = {.token = token};
        SaveToLocal();
    });
}

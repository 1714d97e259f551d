/*
 * Keeps the account's record in local storage and sends the profile to the server. The live
 * profile belongs to Profile: loading hands the stored copy to it, and saving copies it back into
 * the record before writing. An upload therefore starts from the record as last saved, and its
 * success is noted there as a snapshot of what was sent. Saves are triggered by the back button,
 * by pausing and by quitting.
 */
#include "data/account/Account.h"

#include "core/helpers/CoreEx.h"
#include "core/helpers/Utilities.h"
#include "core/screens/GameManager.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "ui/popups/Popup_Loading.h"

using Halvik::Utilities::CompressString;
namespace PrefsEx = Halvik::PrefsEx;

HALVIK_REGISTER(Account)

namespace {

constexpr std::string_view LocalDataKey = "Account.LocalData";
constexpr std::string_view LegacyProfileKey = "Account.ProfileData";

Popup_Loading::RemoteValues OverlayValues()
{
    const Config::Models::RemoteData& remote = GlobalConfig::RemoteConfig();
    return {remote.forceUpdate.Force(), remote.socials.StoreUrl(), remote.socials.termsUrl};
}

ProfileData::PublicNetData PublicProfile()
{
    ProfileData::PublicNetData profile;
    std::ranges::copy_if(Profile::Data().Racers(), std::back_inserter(profile.rp), &RacerProfile::HasUnlockFlag);
    profile.SetSelectedRacer(Profile::Racers::CurrentId());
    profile.SetChallengesLevel(Profile::ChallengesLevel());
    return profile;
}

} // namespace

void Account::OnCreate()
{
    // A launch fetches these for itself, also where an earlier game ran in the same process, as tests and tools do.
    isGlobalConfigUpdated = isNewsUpdated = isTransferred = false;
    // Must come before the handlers below: a save copies the live profile into the record, and
    // would overwrite the stored one if nothing had been loaded yet.
    LoadFromLocal();
    // Hands over the function and not its result, so the remote values are read when they are
    // asked for.
    Popup_Loading::remoteValues = OverlayValues;
    PrefsEx::OnSaveFailed().Add(*this, TellSaveFailed);
    Preferences::OnWriteFailed().Add(*this, TellSaveFailed);
    StartTask(RetryFailedSaves());
    Halvik::GameManager::OnBackButton.Add(*this, [](Halvik::GameState*) { SaveToLocal(); });
    Application::OnQuit().Add(*this, SaveToLocal);
    Application::OnPause().Add(*this, [](bool isPaused) {
        // A mobile system may end a paused app without a quit event, so this can be the last
        // chance to save.
        if (isPaused)
            SaveToLocal();
    });
}

Account::LocalData& Account::Local()
{
    // Created at first use and shared by the whole process; callers get a reference and change the
    // record in place.
    static LocalData localData;
    return localData;
}

int Account::Avatar()
{
    return CoreEx::ToInt(Local().serverProfie.avatar);
}

void Account::LoadFromLocal()
{
    // Replaces the whole record, so nothing of an earlier game stays behind.
    LocalData& local = Local() = PrefsEx::GetObject<LocalData>(LocalDataKey);
    CheckSynced();
    // Version 0 marks a record without a profile of its own, which is then read from the older
    // key, with the present one as the fallback.
    const bool isMigrating = local.localProfile.Version() == 0;
    if (isMigrating)
        local.localProfile = PrefsEx::GetObject(LegacyProfileKey, local.localProfile);
    // The record has been emptied, and must not replace the server's copy.
    if (local.localProfile.netdata.IsNewerThanGame())
        local.recievedData = false;
    // Must precede the save below, which takes the profile back from Profile::Data().
    Profile::SetData(local.localProfile);
    // The older record goes only once the new one holds what it held.
    if (isMigrating && (!PrefsEx::GetUntypedJson(LegacyProfileKey) || SaveToLocal()))
        PrefsEx::Delete(LegacyProfileKey);
    // Only a device that holds no account may take a new identifier.
    const bool hasAccount = !local.token.empty() || !local.serverProfie.username.empty();
    if (Device::IsIdentifierLost() && !hasAccount)
        Device::KeepIdentifier();
    isIdentityLost = Device::IsIdentifierLost();
}

bool Account::SaveToLocal()
{
    LocalData& local = Local();
    // Kept as text because this exact string is what gets uploaded and later stored as the
    // snapshot.
    local.profileData = ToJson(Profile::Data().netdata);
    local.localProfile = Profile::Data();
    isSaveFailing = !PrefsEx::SetObject(LocalDataKey, local);
    // Stays set only while saving keeps failing; one success clears it, so the next failure counts
    // as untold.
    isSaveFailureTold = isSaveFailureTold && isSaveFailing;
    CheckSynced();
    return !isSaveFailing;
}

void Account::SyncWidthServer(bool sendProfile, Callback callback)
{
    // Saved first in either case, since SendUserData reads the text that this refreshes. Without
    // an upload, the callback learns whether the local save worked.
    const bool isSaved = SaveToLocal();
    if (sendProfile)
        SendUserData(callback);
    else
        CoreEx::SafeInvoke(callback, isSaved);
}

/// Until the server profile is fetched, it is not known whose account the token opens.
bool Account::MayUpload()
{
    return Local().recievedData && Local().recievedProfileV3 && !isTransferred;
}

void Account::SendUserData(const Callback& callback)
{
    // When there is nothing new to send the callback gets true, and when sending is not allowed it
    // gets false.
    if (!MayUpload() || isSynced)
        return CoreEx::SafeInvoke(callback, MayUpload());
    // A copy, because the profile may change before the answer comes, and the snapshot must hold
    // what the server received.
    const std::string sent = Local().profileData;
    const auto onAnswer = [sent, callback, username = Username()](bool ok) {
        // If another user has signed in meanwhile, the answer does not concern the present record
        // and leaves it alone. The callback still hears the result.
        if (ok && username == Username()) {
            Local().profileDataSnapshot = sent;
            // Refreshes the text from the live profile too, so changes made during the upload
            // differ from the snapshot.
            SaveToLocal();
        }
        CoreEx::SafeInvoke(callback, ok);
    };
    // The zeros are placeholders: the adapter ignores them and reads gems and coins from Profile
    // at the time of the call.
    SetUserdataAdapter(0, 0, CompressString(sent), CompressString(ToJson(PublicProfile())), onAnswer);
}

void Account::SetUserdataAdapter(int /*gems*/, int /*golds*/, std::string privateData, std::string publicData,
                                 Callback callback)
{
    Halvik::Online::Userdata::Set(Profile::Gems(), Profile::Coins(), std::move(privateData), std::move(publicData),
                                  std::move(callback));
}

void Account::GetUserdataAdapter(Halvik::Online::Callback<std::string> callback)
{
    Halvik::Online::Userdata::GetPrivate(std::move(callback));
}

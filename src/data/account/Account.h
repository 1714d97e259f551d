#pragma once

#include "data/profile/ProfileData.h"
#include "data/server/Online.h"

/// The player's account on this device: logs in, keeps the profile saved, and keeps the server's copy up to date.
///
/// One lasting object of the first scene carries the component. Creating it loads the account, which is then saved
/// after every back step, on a pause and on quitting. The state is static. Main thread only.
class Account final : public Component {
public:
    /// The saved object. Its keys are spelt as stored accounts have them.
    struct LocalData {
        /// A login that answers another token means that the account has moved.
        std::string token;
        bool recievedProfileV3 = false;
        /// Whether the server's copy of the profile was fetched, or found not to exist. Until then it is not replaced.
        bool recievedData = false;
        /// The JSON of the private profile at the last save, and as the server holds it.
        std::string profileData;
        std::string profileDataSnapshot;
        Halvik::Online::Profile::Data serverProfie;
        ProfileData localProfile;
        HALVIK_RECORD(LocalData, token, recievedProfileV3, recievedData, profileData, profileDataSnapshot, serverProfie,
                      localProfile)
    };

    using Callback = Halvik::Online::Outcome;

    static std::string Nickname() { return Local().serverProfie.nickname; }
    static void SetNickname(std::string nickname) { Local().serverProfie.nickname = std::move(nickname); }
    static std::string Username() { return Local().serverProfie.username; }
    /// The transfer key. Never log it.
    static std::string Password() { return Local().serverProfie.password; }
    static int Avatar();
    static void SetAvatar(int index) { Local().serverProfie.avatar = std::to_string(index); }

    /// Whether the server held the profile as it was at the last save.
    static bool Synced() { return isSynced; }
    // Whether this run has downloaded the file.
    static bool IsGlobalConfigUpdated() { return isGlobalConfigUpdated; }
    static bool IsNewsUpdated() { return isNewsUpdated; }
    /// Login leaves this alone: Halvik::Online::IsLoggedin tells whether a token is held.
    static inline bool IsLoggedIn = false;
    /// Whether the server made its accounts afresh at this start, having lost its folder. Another token from it then
    /// means that it forgot this device's account, not that the account moved.
    static inline bool isServerNew = false;

    /// Downloads the configuration and the news, logs in, and fetches what this device does not have of the account.
    ///
    /// A new account answers false, though it has a Username by then. There is no answer at all when the game must be
    /// updated, or the account is suspended or has moved, or the device's identifier was lost while an account is
    /// saved: the player is told so instead.
    static void Login(Callback callback);
    /// Saves the account and, with sendProfile, uploads the profile if it has changed. The callback may be empty;
    /// without sendProfile it answers whether the save succeeded.
    static void SyncWidthServer(bool sendProfile, Callback callback = {});
    /// Moves that account to this device, which then forgets everything else and quits.
    static void Transfer(std::string username, std::string password);

    /// False when the record could not be written, as on a full disk. The player is told once, and the save is tried
    /// again every so often until one succeeds.
    static bool SaveToLocal();
    static void LoadFromLocal();
    static void CheckSynced() { isSynced = Local().profileData == Local().profileDataSnapshot; }

    /// Posts the current balances, whatever amounts it is given.
    static void SetUserdataAdapter(int gems, int golds, std::string privateData, std::string publicData,
                                   Callback callback);
    static void GetUserdataAdapter(Halvik::Online::Callback<std::string> callback);

private:
    void OnCreate() override;

    static LocalData& Local();
    static void LoginToServer(const Callback& callback);
    static void OnLoginRefused(const std::string& reason, const Callback& callback);
    static void GetProfile(const Callback& callback);
    static void FetchUserData(const Callback& callback);
    static bool AdoptUserData(const std::string& compressed);
    static bool MayUpload();
    static void SendUserData(const Callback& callback);
    static void Transferred(const std::string& token, int messageId);
    static void TellSaveFailed();
    Task RetryFailedSaves();
    /// Where the identifier is lost but the account is saved, a login would reach another account.
    static void OfferFreshStart();
    static void SetFilesAside();

    static inline bool isSynced = false;
    static inline bool isGlobalConfigUpdated = false;
    static inline bool isNewsUpdated = false;
    /// From then on the token is another account's than the profile.
    static inline bool isTransferred = false;
    static inline bool isIdentityLost = false;
    /// Whether the last save failed, and whether the player has been told since the last one that succeeded.
    static inline bool isSaveFailing = false;
    static inline bool isSaveFailureTold = false;
};

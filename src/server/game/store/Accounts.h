#pragma once

#include "server/game/store/Profile.h"
#include "server/game/store/Secret.h"

#include <functional>
#include <optional>

namespace GameServer {

/// The accounts and the devices that hold them. A device holds one account, and an account is held by at most one
/// device. A token is derived from the pair, so it is the same at every login for as long as the pair lasts: the game
/// takes a changed token to mean that its account has moved, and wipes the device.
class Accounts {
public:
    Accounts(Database& database, const Secret& secret) : database{database}, secret{secret} {}

    /// The device's token. A device without an account gets a new one when `mayMakeOne` says so, and none otherwise.
    std::optional<std::string>
    Login(std::string_view deviceId, const std::function<bool()>& mayMakeOne = [] { return true; });

    std::optional<AccountId> FindByToken(std::string_view token);
    std::optional<AccountId> FindByName(const std::string& username);

    /// Moves `target` to the device that holds `caller` and answers that device's new token. The account it held
    /// stays behind without a device, and can be fetched back with its own key. `target` gets a new transfer key, so
    /// that whoever knew the old one cannot take it back.
    std::string Transfer(AccountId caller, AccountId target);

    /// The answer of the transfer that brought `target` to its device, when that transfer was made with `token`.
    std::optional<std::string> RepeatTransfer(std::string_view token, AccountId target);

    std::string TransferKey(AccountId account);
    /// The key that moved the account to its device; empty when it never moved.
    std::string FormerTransferKey(AccountId account);

    Profile ProfileOf(AccountId account);
    void SetNickname(AccountId account, const std::string& nickname);
    void SetStatus(AccountId account, const std::string& status);
    void SetAvatar(AccountId account, const std::string& avatar);

private:
    AccountId Create(const std::string& deviceDigest);
    std::string Token(AccountId account, const std::string& deviceDigest) const;
    std::string KeyOfRound(AccountId account, std::int64_t round) const;
    std::string TokenDigest(std::string_view token) const { return secret.Hash("token-digest", token); }

    Database& database;
    const Secret& secret;
};

} // namespace GameServer

/*
 * Pairs accounts with devices and derives names, tokens and transfer keys from the secret. Login
 * finds or makes the account of a device, while Transfer and RepeatTransfer deal with moving an
 * account between devices. The devices table holds digests of the device id and the token, so a
 * lookup hashes its input first. Create and Transfer run several statements without beginning a
 * transaction themselves, so the caller has to hold one if they are to take effect together.
 */
#include "server/game/store/Accounts.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

// Six such letters always give a private room's key of their own.
constexpr std::string_view NameLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr size_t NameLength = 6;

// Players copy a key by hand, so characters that look alike are left out.
constexpr std::string_view KeyLetters = "abcdefghjkmnpqrstuvwxyz23456789";
constexpr size_t KeyLength = 10;

// Database::Number answers 0 when there is no row, and SQLite numbers new accounts from 1, so 0
// can stand for no account.
std::optional<AccountId> Found(AccountId id)
{
    return id != 0 ? std::optional{id} : std::nullopt;
}

} // namespace

std::optional<std::string> Accounts::Login(std::string_view deviceId, const std::function<bool()>& mayMakeOne)
{
    const std::string device = secret.Hash("device", deviceId);
    if (const AccountId account = database.Number("SELECT account FROM devices WHERE device_digest = ?", device))
        return Token(account, device);
    if (!mayMakeOne())
        return std::nullopt;
    return Token(Create(device), device);
}

std::optional<AccountId> Accounts::FindByToken(std::string_view token)
{
    return Found(database.Number("SELECT account FROM devices WHERE token_digest = ?", TokenDigest(token)));
}

std::optional<AccountId> Accounts::FindByName(const std::string& username)
{
    return Found(database.Number("SELECT id FROM accounts WHERE username = ?", username));
}

std::string Accounts::Transfer(AccountId caller, AccountId target)
{
    const std::string device = database.Text("SELECT device_digest FROM devices WHERE account = ?", caller);
    std::string token = Token(target, device);
    // An account moved to the device it is already on keeps its token and its transfer key.
    if (caller != target) {
        database.Run("UPDATE accounts SET key_round = key_round + 1 WHERE id = ?", target);
        // The target's old row has to go first, because account is the primary key of devices.
        // With caller 7 and target 9, row 9 is deleted and row 7 becomes row 9, which leaves
        // account 7 without a device.
        database.Run("DELETE FROM devices WHERE account = ?", target);
        // SQLite reads the right-hand sides before it assigns any of them, so former_token_digest
        // receives the digest from before the move.
        database.Run("UPDATE devices SET account = ?, former_token_digest = token_digest, token_digest = ? "
                     "WHERE account = ?",
                     target, TokenDigest(token), caller);
    }
    return token;
}

std::optional<std::string> Accounts::RepeatTransfer(std::string_view token, AccountId target)
{
    // A caller that missed the answer still has the former token. Deriving the new one again from
    // the same pair gives the same answer without a second move.
    const std::string device = database.Text(
        "SELECT device_digest FROM devices WHERE account = ? AND former_token_digest = ?", target, TokenDigest(token));
    return device.empty() ? std::nullopt : std::optional{Token(target, device)};
}

std::string Accounts::TransferKey(AccountId account)
{
    return KeyOfRound(account, database.Number("SELECT key_round FROM accounts WHERE id = ?", account));
}

std::string Accounts::FormerTransferKey(AccountId account)
{
    const std::int64_t round = database.Number("SELECT key_round FROM accounts WHERE id = ?", account);
    return round > 0 ? KeyOfRound(account, round - 1) : std::string{};
}

Profile Accounts::ProfileOf(AccountId account)
{
    Row row = database.Select("SELECT * FROM accounts WHERE id = ?", account);
    return row.executeStep() ? Profile::From(row) : Profile{};
}

void Accounts::SetNickname(AccountId account, const std::string& nickname)
{
    database.Run("UPDATE accounts SET nickname = ? WHERE id = ?", nickname, account);
}

void Accounts::SetStatus(AccountId account, const std::string& status)
{
    database.Run("UPDATE accounts SET status = ? WHERE id = ?", status, account);
}

void Accounts::SetAvatar(AccountId account, const std::string& avatar)
{
    database.Run("UPDATE accounts SET avatar = ? WHERE id = ?", avatar, account);
}

AccountId Accounts::Create(const std::string& deviceDigest)
{
    // A taken username makes the insert change 0 rows, and the next attempt number then yields
    // another name for the same device.
    for (int attempt = 0;; ++attempt) {
        const auto name = secret.Word("name", fmt::format("{}:{}", deviceDigest, attempt), NameLetters, NameLength);
        if (database.Run("INSERT OR IGNORE INTO accounts (username) VALUES (?)", name) > 0)
            break;
    }
    const AccountId account = database.LastInsertedId();
    database.Run("INSERT INTO devices (account, device_digest, token_digest) VALUES (?, ?, ?)", account, deviceDigest,
                 TokenDigest(Token(account, deviceDigest)));
    return account;
}

// Account 12 has its key made from "12" in round 0 and from "12:1" after its first transfer.
std::string Accounts::KeyOfRound(AccountId account, std::int64_t round) const
{
    // The first round keeps the key that the account had before keys changed with transfers.
    const std::string text = round == 0 ? std::to_string(account) : fmt::format("{}:{}", account, round);
    return secret.Word("transfer-key", text, KeyLetters, KeyLength);
}

std::string Accounts::Token(AccountId account, const std::string& deviceDigest) const
{
    return secret.Hash("token", fmt::format("{}:{}", account, deviceDigest));
}

} // namespace GameServer

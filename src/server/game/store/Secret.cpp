#include "server/game/store/Secret.h"

#include "engine/base/CheckedCopy.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "server/game/store/Database.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <stdexcept>

namespace GameServer {
namespace {

constexpr size_t KeyBytes = 32;

bool IsKey(std::string_view text)
{
    return Digest::IsHex(text, KeyBytes);
}

/// The keys found beside the database, the checked copy first.
std::vector<std::string> KeptKeys(const std::string& path, const std::string& copyPath)
{
    std::vector<std::string> keys;
    if (const auto copy = CheckedCopy::Read(copyPath); copy && IsKey(*copy))
        keys.push_back(*copy);
    if (const std::string file{Text::Trim(Files::Read(path).value_or(""))};
        IsKey(file) && (keys.empty() || file != keys.front()))
        keys.push_back(file);
    return keys;
}

std::string UnmatchedMessage(const std::string& path)
{
    return fmt::format("{0} is missing, damaged or not the key of the database beside it, and so is its copy {0}.copy. "
                       "Put back either file as it was made with that database. Deleting the folder loses every "
                       "account.",
                       path);
}

} // namespace

Secret::Secret(const std::string& path, Database& database)
{
    const std::string copyPath = CheckedCopy::PathFor(path);
    auto transaction = database.Begin();
    const std::string fingerprint = database.Text("SELECT value FROM facts WHERE name = 'secret'");
    const std::vector<std::string> keys = KeptKeys(path, copyPath);
    isNew = fingerprint.empty();
    if (isNew) {
        // A new database beside a kept key, as when the old one was moved aside, takes that key: a backup of the old
        // database is of use only with it, and the devices keep their tokens.
        key = keys.empty() ? Digest::ToHex(Digest::SecureRandomBytes(KeyBytes)) : keys.front();
        database.Run("INSERT INTO facts VALUES ('secret', ?)", Hash("fingerprint", ""));
    } else {
        const auto found = std::ranges::find_if(keys, [&](const std::string& kept) {
            key = kept;
            return Hash("fingerprint", "") == fingerprint;
        });
        // Serving on with another key would hand every player a new account, which wipes their device.
        if (found == keys.end())
            throw Unmatched{UnmatchedMessage(path)};
    }
    // A new key must be kept before anything is derived from it; a mend may wait for a start with room on the disk.
    const bool isMade = keys.empty();
    if (const std::string file{Text::Trim(Files::Read(path).value_or(""))}; file != key) {
        if (!file.empty()) {
            Log::Warning("Game server: {} was damaged or another key; it is set aside and mended", path);
            std::rename(path.c_str(), (path + ".unmatched").c_str());
        }
        if (!Files::Write(path, key) && isMade)
            throw std::runtime_error{"cannot write " + path};
    }
    if (CheckedCopy::Read(copyPath) != key && !CheckedCopy::Write(copyPath, key) && isMade)
        throw std::runtime_error{"cannot write " + copyPath};
    transaction.commit();
}

std::string Secret::Hash(std::string_view purpose, std::string_view text) const
{
    return Digest::ToHex(Sign(purpose, text));
}

std::string Secret::Word(std::string_view purpose, std::string_view text, std::string_view alphabet,
                         size_t length) const
{
    std::string word = Sign(purpose, text).substr(0, length);
    for (char& letter : word)
        letter = alphabet[static_cast<unsigned char>(letter) % alphabet.size()];
    return word;
}

bool Secret::Matches(std::string_view guess, std::string_view truth)
{
    return guess.size() == truth.size() && CRYPTO_memcmp(guess.data(), truth.data(), truth.size()) == 0;
}

std::string Secret::Sign(std::string_view purpose, std::string_view text) const
{
    return Digest::HmacSha256(key, fmt::format("{}:{}", purpose, text));
}

} // namespace GameServer

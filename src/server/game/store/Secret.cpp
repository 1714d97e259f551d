#include "server/game/store/Secret.h"

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "server/game/store/Database.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

#include <stdexcept>

namespace GameServer {
namespace {

constexpr size_t KeyBytes = 32;

} // namespace

Secret::Secret(const std::string& path, Database& database)
{
    auto transaction = database.Begin();
    const std::string fingerprint = database.Text("SELECT value FROM facts WHERE name = 'secret'");
    key = Files::Read(path).value_or("");
    if (fingerprint.empty()) {
        // A new database beside a kept key, as when the old one was moved aside, takes that key: a backup of the old
        // database is of use only with it.
        if (key.empty()) {
            key = Digest::ToHex(Digest::SecureRandomBytes(KeyBytes));
            if (!Files::Write(path, key))
                throw std::runtime_error{"cannot write " + path};
        }
        database.Run("INSERT INTO facts VALUES ('secret', ?)", Hash("fingerprint", ""));
    } else if (Hash("fingerprint", "") != fingerprint) {
        throw std::runtime_error{path + " is missing or does not belong to the database beside it"};
    }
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

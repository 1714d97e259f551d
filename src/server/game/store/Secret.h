#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace GameServer {

class Database;

/// The random value from which every token, transfer key and stored digest is derived. It lives in a file of its own
/// that only the server's user can read, so a copy of the database alone opens no account, and in a checked copy of
/// that file, so that either mends the other.
class Secret {
public:
    struct Unmatched : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Reads the file or its copy, or makes both when neither is there; a new database takes the key that it finds.
    /// The database knows its key by a fingerprint, which tells which of the two is right, and that one mends the
    /// other. Throws `Unmatched`, saying how to recover, when neither is the key that the database was made with:
    /// serving on would hand every player a new account, which wipes their device.
    Secret(const std::string& path, Database& database);

    /// A one-way digest of the text in hexadecimal, unrelated to that of the same text for any other purpose.
    std::string Hash(std::string_view purpose, std::string_view text) const;

    /// The same digest as a word of at most 32 characters from the alphabet.
    std::string Word(std::string_view purpose, std::string_view text, std::string_view alphabet, size_t length) const;

    /// Whether the database was new: then no token of its accounts was handed out before.
    bool IsNew() const { return isNew; }

    /// Compares in a time that does not tell where the texts differ.
    static bool Matches(std::string_view guess, std::string_view truth);

private:
    std::string Sign(std::string_view purpose, std::string_view text) const;

    std::string key;
    bool isNew = false;
};

} // namespace GameServer

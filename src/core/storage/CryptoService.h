#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The byte scrambler: adds a repeating key to the data. It deters casual editing and keeps no secret.
///
/// An empty key throws std::invalid_argument, and an index beyond the data std::out_of_range, except in CompareBytes.
namespace CryptoService {

/// 32 upper-case hexadecimal digits.
std::string ComputeMD5(std::string_view bytes, std::string_view salt);

/// At most count bytes from index on. The key starts again at every call.
std::string EncryptBytes(std::string_view data, std::string_view key, std::size_t index = 0,
                         std::size_t count = std::string_view::npos);
std::string DecryptBytes(std::string_view data, std::string_view key, std::size_t index = 0,
                         std::size_t count = std::string_view::npos);

/// The digest of the data, then the scrambled data.
std::string EncryptWithMac(std::string_view src, std::string_view key, std::string_view salt);
/// Nothing when the digest is missing or does not match.
std::optional<std::string> DecryptWithMac(std::string_view src, std::string_view key, std::string_view salt);

/// Compares as many of the count bytes as both blocks have. A block always equals itself.
bool CompareBytes(std::string_view b1, std::size_t i1, std::string_view b2, std::size_t i2, std::size_t count);
void CopyBytes(std::string& dest, std::size_t destIndex, std::string_view src, std::size_t srcIndex, std::size_t count);

} // namespace CryptoService

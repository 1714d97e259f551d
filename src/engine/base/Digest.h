#pragma once

#include <optional>
#include <string>
#include <string_view>

inline namespace Engine {

/// Digests and encodings of bytes. Results are raw bytes unless they are an encoding. Usable from any thread.
namespace Digest {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
/// Unpredictable bytes from the operating system.
std::string SecureRandomBytes(std::size_t count);

/// In lower case.
std::string ToHex(std::string_view bytes);
/// Whether the text is the hexadecimal form of that many bytes, in either case.
bool IsHex(std::string_view text, std::size_t bytes);
std::string ToBase64(std::string_view bytes);
/// White space is skipped; any other flaw gives nothing.
std::optional<std::string> FromBase64(std::string_view text);

} // namespace Digest
} // namespace Engine

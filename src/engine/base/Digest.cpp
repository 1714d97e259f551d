/*
 * Wraps OpenSSL for digests, keyed digests and random bytes, and converts bytes to and from
 * hexadecimal and Base64. Strings serve as byte buffers, sized before the library writes into
 * them. A failing digest or random call throws, whereas malformed Base64 gives an empty optional.
 */
#include "engine/base/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

inline namespace Engine {
namespace Digest {
namespace {

unsigned char* Raw(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* Raw(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error{"the cryptographic library failed"};
}

std::string Hash(const EVP_MD* kind, std::string_view bytes)
{
    // The buffer must have the full digest size before the call, because the library writes
    // straight into it.
    std::string digest(EVP_MD_get_size(kind), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Raw(digest), nullptr, kind, nullptr) == 1);
    return digest;
}

} // namespace

std::string Md5(std::string_view bytes)
{
    return Hash(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes)
{
    return Hash(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes)
{
    std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
    // HMAC returns a pointer, null on failure, while the other calls return 1 on success.
    Require(
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Raw(bytes), bytes.size(), Raw(digest), nullptr));
    return digest;
}

std::string SecureRandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    Require(RAND_bytes(Raw(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

std::string ToHex(std::string_view bytes)
{
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    // The bytes have to be unsigned: a negative char would shift to a negative index.
    for (const unsigned char byte : bytes)
        text.append({Digits[byte >> 4], Digits[byte & 15]});
    return text;
}

bool IsHex(std::string_view text, std::size_t bytes)
{
    return text.size() == 2 * bytes &&
           std::ranges::all_of(text, [](unsigned char letter) { return std::isxdigit(letter) != 0; });
}

std::string ToBase64(std::string_view bytes)
{
    // Every started group of three bytes takes four characters, and the library adds a terminating
    // zero. Four bytes need 8 + 1; the resize then cuts the string to the 8 reported.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Raw(text), Raw(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string packed{text};
    std::erase_if(packed, [](unsigned char character) { return std::isspace(character); });
    // Counts from the first '=' to the end. Without one, find returns its largest value and min
    // brings the padding to 0.
    const std::size_t padding = packed.size() - std::min(packed.find('='), packed.size());
    // "ab=c" has a padding of 2 by this count but does not end in '=', so it is refused.
    if (packed.size() % 4 != 0 || padding > 2 || (padding > 0 && packed.back() != '='))
        return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    // The decoder counts padding as zero bytes, so its result is always a multiple of three.
    // "TQ==" gives 3 bytes, of which the resize below keeps 1.
    if (EVP_DecodeBlock(Raw(bytes), Raw(packed), static_cast<int>(packed.size())) != std::ssize(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Digest
} // namespace Engine

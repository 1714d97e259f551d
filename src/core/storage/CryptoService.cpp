/*
 * Adds or subtracts a repeating key byte by byte, and can put a salted digest in front to detect
 * changed data. Encrypting and decrypting share AddKey and differ only in the sign.
 */
#include "core/storage/CryptoService.h"

#include "engine/base/Digest.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <stdexcept>

namespace CryptoService {
namespace {

constexpr std::size_t MacSize = 32;

std::string AddKey(std::string_view data, std::string_view key, int sign)
{
    // An empty key would make the remainder below divide by zero.
    if (key.empty())
        throw std::invalid_argument{"the scrambling key is empty"};
    std::string result{data};
    // The cast keeps the low eight bits, so subtraction undoes a sum that wrapped: 250 plus 10 is
    // stored as 4, and 4 minus 10 gives 250 again.
    for (std::size_t index = 0; index < result.size(); ++index)
        result[index] = static_cast<char>(result[index] + sign * key[index % key.size()]);
    return result;
}

} // namespace

std::string ComputeMD5(std::string_view bytes, std::string_view salt)
{
    return Text::ToUpper(Digest::ToHex(Digest::Md5(std::string{bytes}.append(salt))));
}

std::string EncryptBytes(std::string_view data, std::string_view key, std::size_t index, std::size_t count)
{
    return AddKey(data.substr(index, count), key, +1);
}

std::string DecryptBytes(std::string_view data, std::string_view key, std::size_t index, std::size_t count)
{
    return AddKey(data.substr(index, count), key, -1);
}

std::string EncryptWithMac(std::string_view src, std::string_view key, std::string_view salt)
{
    // The digest covers the plain bytes and is not scrambled itself, so the key starts at the
    // first data byte, as in DecryptWithMac.
    return ComputeMD5(src, salt) + EncryptBytes(src, key);
}

std::optional<std::string> DecryptWithMac(std::string_view src, std::string_view key, std::string_view salt)
{
    // Exactly 32 bytes can be the digest of empty data; fewer would make the substr in
    // DecryptBytes throw.
    if (src.size() < MacSize)
        return std::nullopt;
    std::string data = DecryptBytes(src, key, MacSize);
    if (!src.starts_with(ComputeMD5(data, salt)))
        return std::nullopt;
    return data;
}

bool CompareBytes(std::string_view b1, std::size_t i1, std::string_view b2, std::size_t i2, std::size_t count)
{
    const bool isSameBlock = b1.data() == b2.data() && b1.size() == b2.size();
    // Nothing left to compare counts as equal, and leaving here keeps the subtractions below from
    // wrapping.
    if (isSameBlock || i1 >= b1.size() || i2 >= b2.size())
        return true;
    const std::size_t length = std::min({b1.size() - i1, b2.size() - i2, count});
    return b1.substr(i1, length) == b2.substr(i2, length);
}

void CopyBytes(std::string& dest, std::size_t destIndex, std::string_view src, std::size_t srcIndex, std::size_t count)
{
    // Checked before the write, since replace would cut an overlong count and let the string
    // change its size.
    if (src.substr(srcIndex).size() < count || std::string_view{dest}.substr(destIndex).size() < count)
        throw std::out_of_range{"the block does not fit"};
    dest.replace(destIndex, count, src.substr(srcIndex, count));
}

} // namespace CryptoService

/*
 * Stores bytes behind the hexadecimal form of their SHA-256 digest and gives them back only while
 * the two still agree. Write joins digest, line break and bytes into one string for a single file
 * write, and Read takes that layout apart and computes the digest anew.
 */
#include "engine/base/CheckedCopy.h"

#include "engine/base/Digest.h"
#include "engine/base/Files.h"

inline namespace Engine {
namespace CheckedCopy {
namespace {

/// The hexadecimal SHA-256 digest and a line break stand before the bytes.
constexpr std::size_t DigestLength = 64;
constexpr std::size_t HeadLength = DigestLength + 1;

std::string DigestOf(std::string_view bytes)
{
    return Digest::ToHex(Digest::Sha256(bytes));
}

} // namespace

std::string PathFor(const std::string& file)
{
    return file + ".copy";
}

bool Write(const std::string& path, std::string_view bytes)
{
    std::string copy = DigestOf(bytes) + '\n';
    copy += bytes;
    return Files::Write(path, copy);
}

std::optional<std::string> Read(const std::string& path)
{
    std::optional<std::string> copy = Files::Read(path);
    // The size check must come first, as it keeps the index of the line break inside the string. A
    // copy of no bytes is exactly 65 characters long and still passes.
    if (!copy || copy->size() < HeadLength || (*copy)[DigestLength] != '\n')
        return std::nullopt;
    std::string bytes = copy->substr(HeadLength);
    if (copy->compare(0, DigestLength, DigestOf(bytes)) != 0)
        return std::nullopt;
    return bytes;
}

} // namespace CheckedCopy
} // namespace Engine

/*
 * Examines, cuts, escapes and hashes texts, and tidies paths. SubString and FindDigit both work on
 * UTF-16 units, so an index found by one fits the other. Escape does the percent-encoding for
 * EscapeURL and MakeRelative, which differ in the characters they reserve. PreparePath turns
 * backslashes into slashes for BuildPath and MakeRelative.
 */
#include "core/helpers/CoreEx.h"
#include "engine/base/Digest.h"
#include "engine/base/Text.h"

#include <unicode/uchar.h>

#include <filesystem>

namespace CoreEx {
namespace {

/// Percent-encodes the reserved characters and every byte that is not printable ASCII.
std::string Escape(std::string_view text, std::string_view reserved)
{
    std::string escaped;
    // GetBytes comes first so that malformed input is escaped as U+FFFD, "%ef%bf%bd", and the
    // result stands for valid UTF-8. A valid "é" becomes "%c3%a9". Both callers reserve "%"
    // itself, so a percent sign in the text cannot be taken for an escape.
    for (const char byte : GetBytes(text)) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < ' ' || code > '~' || reserved.find(byte) != std::string_view::npos)
            escaped += fmt::format("%{:02x}", code);
        else
            escaped += byte;
    }
    return escaped;
}

} // namespace

std::string Describe(const Object& object)
{
    return fmt::format("{} ({})", object.Name(), TypeName(typeid(object)));
}

bool HasContent(std::string_view text, int minLength)
{
    return !text.empty() && Text::Length(text) >= minLength;
}

std::string GetBytes(std::string_view text)
{
    return Text::ToUtf8(Text::ToUtf16(text));
}

std::string GetWithoutBOM(std::string_view text)
{
    constexpr std::string_view Mark = "\uFEFF";
    return std::string{text.substr(text.starts_with(Mark) ? Mark.size() : 0)};
}

std::string SubString(std::string_view text, int startIndex, int count)
{
    const std::u16string units = Text::ToUtf16(text);
    // A start beyond the end would make substr throw, so it gives an empty text here. A count that
    // is too large is cut by substr: "abcde" from 3 with count 10 gives "de". startIndex must be 0
    // or more.
    return startIndex >= std::ssize(units) ? "" : Text::ToUtf8(units.substr(startIndex, count));
}

int GetBreakCount(std::string_view text)
{
    // Counts the breaks plus one, so an empty text is one line and "a\n" is two.
    return static_cast<int>(std::ranges::count(text, '\n')) + 1;
}

int FindDigit(std::string_view text, int startIndex)
{
    const std::u16string units = Text::ToUtf16(text);
    for (int index = std::max(startIndex, 0); index < std::ssize(units); ++index)
        if (u_isdigit(units[index]))
            return index;
    return -1;
}

bool ContainsAny(std::string_view text, const std::vector<std::string>& items)
{
    return !text.empty() && std::ranges::any_of(items, [&](const auto& item) { return Text::Contains(text, item); });
}

bool ContainsAll(std::string_view text, const std::vector<std::string>& items)
{
    // all_of is true for an empty list, so having no items must be ruled out separately.
    return !text.empty() && !items.empty() &&
           std::ranges::all_of(items, [&](const auto& item) { return Text::Contains(text, item); });
}

std::string CleanFromCode(std::string_view text)
{
    return Text::Replace(text, "\"", "'");
}

bool IsLetterOrDigit(std::string_view text)
{
    return !text.empty() &&
           std::ranges::all_of(Text::ToUtf16(text), [](char16_t unit) { return unit == u' ' || u_isalnum(unit); });
}

std::string EscapeURL(std::string_view text)
{
    return Escape(text, R"( @&;:<>=?"'/\!#%+$,{}|^[]`)");
}

std::string ComputeMD5(std::string_view text, std::string_view salt)
{
    constexpr char16_t LastAscii = 0x7F;
    std::string ascii;
    // The salt goes after the text, and changing that order would change the digests. A character
    // held as two UTF-16 units adds two question marks.
    for (const char16_t unit : Text::ToUtf16(text) + Text::ToUtf16(salt))
        ascii += unit <= LastAscii ? static_cast<char>(unit) : '?';
    return Text::ToUpper(Digest::ToHex(Digest::Md5(ascii)));
}

std::string PreparePath(std::string_view path, bool checkEndSeparator)
{
    std::string prepared = Text::Replace(path, "\\", "/");
    // With the check on, an empty path becomes "/".
    if (checkEndSeparator && !prepared.ends_with('/'))
        prepared += '/';
    return prepared;
}

std::string MakeRelative(std::string_view path, std::string_view referencePath)
{
    const auto absolute = [](const std::string& text) {
        // Rooting both paths at "/" makes them comparable, since lexically_relative gives an empty
        // result for a mix of absolute and relative paths. An already absolute path replaces that
        // root. Nothing is looked up on disk.
        return (std::filesystem::path{"/"} / text).lexically_normal();
    };
    // For "a/b/c.txt" seen from "a/d", the paths "/a/b/c.txt" and "/a/d/" give "../b/c.txt".
    const auto relative =
        absolute(PreparePath(path, false)).lexically_relative(absolute(PreparePath(referencePath, true)));
    return Escape(relative.string(), R"("#%<>?^`{|})");
}

std::string BuildPath(std::string_view path)
{
    return PreparePath(path, false);
}

std::string ExcludeFileExtention(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    // Without a dot, rfind gives npos and substr keeps the whole path. A path whose only dot comes
    // first, such as ".config", is kept as well instead of becoming empty.
    return std::string{dot == 0 ? path : path.substr(0, dot)};
}

} // namespace CoreEx

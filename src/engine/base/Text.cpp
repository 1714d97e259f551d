/*
 * Converts, cuts and searches UTF-8 text and parses numbers from it. Decoding goes through
 * TakeCharacter and encoding through AppendCharacter, and both put U+FFFD in place of what is not
 * a valid character, so malformed input gives a result instead of an error. Splitting, replacing
 * and trimming work on bytes.
 */
#include "engine/base/Text.h"

#include <fmt/core.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

inline namespace Engine {
namespace Text {
namespace {

constexpr char32_t Replacement = 0xfffd;
constexpr char32_t FirstHighSurrogate = 0xd800;
constexpr char32_t FirstLowSurrogate = 0xdc00;
constexpr char32_t FirstAstral = 0x10000;

bool IsSurrogate(char32_t unit, char32_t first)
{
    return unit >= first && unit < first + 0x400;
}

bool IsCharacter(char32_t code)
{
    return code <= 0x10ffff && !IsSurrogate(code, FirstHighSurrogate) && !IsSurrogate(code, FirstLowSurrogate);
}

std::string ShiftCase(std::string_view text, char from, char to)
{
    std::string result{text};
    // Bytes of multi-byte characters lie outside both letter ranges, so they pass unchanged.
    for (char& letter : result)
        if (letter >= from && letter < from + 26)
            letter = static_cast<char>(letter - from + to);
    return result;
}

} // namespace

bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// Removes one character from the front of the text, which must not be empty, and returns it.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: none for ASCII, two to four for longer
    // ones. A single one marks a stray continuation byte.
    const int size = std::countl_one(lead);
    if (size == 0)
        return lead;
    if (size == 1 || size > 4)
        return Replacement;

    // Keeps the payload bits of the lead byte: 0xe2 has size 3, and masked with 0x0f leaves 2.
    char32_t code = lead & (0x7f >> size);
    for (int index = 1; index < size; ++index) {
        // The unexpected byte stays in the text, so the next call starts at it and no valid
        // character is lost.
        if (text.empty() || !IsContinuation(text.front()))
            return Replacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Rejects sequences longer than needed: 0xc0 0x80 decodes to 0, below the 0x80 that two bytes
    // must reach.
    constexpr char32_t SmallestOfSize[] = {0, 0, 0x80, 0x800, FirstAstral};
    return code >= SmallestOfSize[size] && IsCharacter(code) ? code : Replacement;
}

void AppendCharacter(std::string& text, char32_t character)
{
    if (!IsCharacter(character))
        character = Replacement;
    // Counts the continuation bytes. U+20AC needs two: the lead is 0xe0 | 0x2 = 0xe2, then 0x82
    // and 0xac follow.
    const int tail = character < 0x80 ? 0 : character < 0x800 ? 1 : character < FirstAstral ? 2 : 3;
    constexpr unsigned Leads[] = {0, 0xc0, 0xe0, 0xf0};
    text += static_cast<char>(Leads[tail] | character >> 6 * tail);
    for (int index = tail - 1; index >= 0; --index)
        text += static_cast<char>(0x80 | (character >> 6 * index & 0x3f));
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    while (!text.empty()) {
        char32_t code = TakeCharacter(text);
        if (code >= FirstAstral) {
            // U+1F600 less 0x10000 is 0xf600, whose upper bits 0x3d give 0xd83d and whose lower
            // ten give 0xde00.
            units += static_cast<char16_t>(FirstHighSurrogate + ((code - FirstAstral) >> 10));
            code = FirstLowSurrogate + (code & 0x3ff);
        }
        units += static_cast<char16_t>(code);
    }
    return units;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string bytes;
    for (std::size_t index = 0; index < text.size(); ++index) {
        char32_t code = text[index];
        // A surrogate without its partner is passed on alone, and AppendCharacter replaces it.
        if (IsSurrogate(code, FirstHighSurrogate) && index + 1 < text.size() &&
            IsSurrogate(text[index + 1], FirstLowSurrogate))
            code = FirstAstral + ((code - FirstHighSurrogate) << 10) + (text[++index] - FirstLowSurrogate);
        AppendCharacter(bytes, code);
    }
    return bytes;
}

// Counts UTF-16 units, so a character from U+10000 upwards counts as two.
int Length(std::string_view text)
{
    int units = 0;
    while (!text.empty())
        units += TakeCharacter(text) >= FirstAstral ? 2 : 1;
    return units;
}

std::string_view CutToBytes(std::string_view text, std::size_t bytes)
{
    // Steps back to the start of a character that the limit would split: "aé" cut to 2 bytes
    // leaves "a".
    while (bytes > 0 && bytes < text.size() && IsContinuation(text[bytes]))
        --bytes;
    return text.substr(0, bytes);
}

std::vector<std::string> Split(std::string_view text, char separator, Empty empty)
{
    std::vector<std::string> parts;
    // Including the end position keeps a last empty part: "a," gives "a" and "", and an empty text
    // gives one empty part, unless empties are dropped.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || empty == Empty::Keep)
            parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    // Comparing addresses finds the first part, so a later one with equal text still gets its
    // separator.
    for (const std::string& part : parts)
        text.append(&part == parts.data() ? "" : separator).append(part);
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // The search goes on behind each match and does not look at inserted text, so to may contain
    // from. "aaa" with "aa" replaced by "b" gives "ba". An empty from leaves the text as it is.
    for (std::size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    // For a text of blanks the minimum turns npos into the size, which empties it; below, npos + 1
    // wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text)
{
    return ShiftCase(text, 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return ShiftCase(text, 'a', 'A');
}

std::string EscapeUrl(std::string_view text)
{
    std::string escaped;
    for (const unsigned char byte : text) {
        // Testing for ASCII first keeps the locale from letting other bytes through. A space
        // becomes %20, and "é" becomes %C3%A9.
        if ((byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '.' || byte == '_' || byte == '~')
            escaped += static_cast<char>(byte);
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    // from_chars takes a minus but no plus, so one plus is removed here. In "+-5" it stays, which
    // makes the parse fail.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used, so "12px" and "" fail, as do numbers out of range. The last
    // test refuses "inf" and "nan", which from_chars accepts for floating types.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// The template's body is in this source file, so other sources can link only against the types
// instantiated here.
template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<std::uint64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

} // namespace Text
} // namespace Engine

#pragma once

#include "core/helpers/CoreExLists.h"
#include "engine/base/EnumNames.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small general helpers on numbers, texts and lists. Texts are UTF-8, but lengths and indexes count UTF-16 units.
namespace CoreEx {

// The parsers never throw: a text that is empty, malformed or out of range gives the default. Blanks around the number
// are allowed.
int ToInt(std::string_view text, int defaultValue = 0, bool logError = false);
std::uint32_t ToUint(std::string_view text, std::uint32_t defaultValue = 0, bool logError = false);
/// A comma separates groups and is never a decimal point: "1,5" is fifteen.
float ToFloat(std::string_view text, float defaultValue = 0, bool logError = false);
bool ToBoolean(std::string_view text);

/// Halves go to the even neighbour.
int ToInt(double value);
/// The value of a decimal digit of any script; 0 for any other character.
int ToInt(char32_t character);
int ToInt(char16_t character);
int ToInt(char character);

/// Packs two bytes into one field, the first one low.
std::int16_t ToShort(std::int16_t byte1, std::int16_t byte2);
void FromShort(std::int16_t number, std::uint8_t& byte1, std::uint8_t& byte2);
std::string ToStringPrice(int x);

/// Both bounds are included.
template <class T>
constexpr bool Between(T x, std::type_identity_t<T> x1, std::type_identity_t<T> x2)
{
    return x1 <= x && x <= x2;
}

std::optional<std::int64_t> FindEnumValue(std::string_view text, std::span<const EnumEntry> entries);

/// The declared member that the text names, in any letter case or by its number.
template <class Enum>
Enum ToEnum(std::string_view text, Enum defaultValue)
{
    const auto value = FindEnumValue(text, EnumEntries<Enum>());
    return value ? static_cast<Enum>(*value) : defaultValue;
}

template <class T>
concept Flags = std::same_as<T, int> || std::is_enum_v<T>;

constexpr bool IsFlagOn(Flags auto value, Flags auto flag)
{
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

constexpr int AddFlag(Flags auto value, Flags auto flag)
{
    return static_cast<int>(value) | static_cast<int>(flag);
}

/// How many declared members share a bit with the value.
template <class Enum>
int GetFlagsCount(Enum value)
{
    return static_cast<int>(std::ranges::count_if(EnumEntries<Enum>(), [&](const EnumEntry& member) {
        return !member.name.empty() && IsFlagOn(value, static_cast<int>(member.value));
    }));
}

/// An empty text has no content, whatever the minimum.
bool HasContent(std::string_view text, int minLength = 1);
/// Well-formed UTF-8: whatever is malformed becomes U+FFFD.
std::string GetBytes(std::string_view text);
std::string GetWithoutBOM(std::string_view text);
/// Cut at the end of the text.
std::string SubString(std::string_view text, int startIndex, int count);
/// The number of lines.
int GetBreakCount(std::string_view text);
/// The index of the first decimal digit of any script from startIndex on, or −1.
int FindDigit(std::string_view text, int startIndex = 0);
/// Both are false for an empty text and for no items.
bool ContainsAny(std::string_view text, const std::vector<std::string>& items);
bool ContainsAll(std::string_view text, const std::vector<std::string>& items);
/// Turns double quotes into single ones.
std::string CleanFromCode(std::string_view text);
/// True for a text that is not empty and holds only letters, decimal digits and blanks, of any script.
bool IsLetterOrDigit(std::string_view text);
std::string EscapeURL(std::string_view text);
/// 32 upper-case hexadecimal digits. Every character beyond ASCII is hashed as "?".
std::string ComputeMD5(std::string_view text, std::string_view salt);

std::string PreparePath(std::string_view path, bool checkEndSeparator);
/// The path as seen from the reference folder, in URI form but with plain blanks.
std::string MakeRelative(std::string_view path, std::string_view referencePath);
/// The path with the separators of this system.
std::string BuildPath(std::string_view path);
std::string ExcludeFileExtention(std::string_view path);

/// Turns the Arabic yeh into the Persian one.
std::string CleanForPersian(std::string_view text);
/// Whether the text begins with a character of a right-to-left script.
bool IsRtl(std::string_view text);
/// Whether it has one anywhere.
bool HasRtl(std::string_view text);
/// The text joined and ordered for display. Unless forced, one that does not begin right to left stays as it is.
std::string Persian(std::string_view text, bool force = false);
/// The Persian letters come first, in the order of their alphabet; every other character follows by its code.
int GetPersianAlphaForSort(char16_t character);
/// Below, at or above 0 as text sorts before, with or after the other.
int PersianCompare(std::string_view text, std::string_view with);
/// A date of the solar calendar, such as "1402/7/5 9:3"; empty when the calendar has none.
std::string GetPersianDateTime(std::tm dateTime);

} // namespace CoreEx

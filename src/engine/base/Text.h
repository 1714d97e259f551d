#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

/// Helpers for UTF-8 text. Malformed input reads as U+FFFD.
namespace Text {

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text);
/// Whether the byte continues a character that an earlier one began.
bool IsContinuation(char byte);
void AppendCharacter(std::string& text, char32_t character);

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
/// The length in UTF-16 units, which is how the game counts.
int Length(std::string_view text);
/// The longest run of whole characters from the start that fits in so many bytes.
std::string_view CutToBytes(std::string_view text, std::size_t bytes);

enum class Empty { Keep, Drop };
std::vector<std::string> Split(std::string_view text, char separator, Empty empty = Empty::Keep);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

/// These two change only the letters of ASCII.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

/// The number that the whole text spells in decimal. Number is int, a 64-bit integer, float or double.
template <class Number>
std::optional<Number> Parse(std::string_view text);

} // namespace Text
} // namespace Engine

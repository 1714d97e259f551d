/*
 * Converts texts to numbers and enum values, and numbers to other forms. The number parsers share
 * one path: each hands its parse function to ParseOr, which trims the text, runs the parse and
 * falls back to the default. ParseWhole and ParseDecimal report failure as an empty optional, so
 * the fallback and its logging are decided in one place. FindEnumValue does the search for the
 * ToEnum template in the header.
 */
#include "core/helpers/CoreEx.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"

#include <unicode/uchar.h>

namespace CoreEx {
namespace {

template <class Whole>
std::optional<Whole> ParseWhole(std::string_view text)
{
    // Reading 64 bits first lets a number that does not fit be refused instead of wrapped:
    // "3000000000" fails for int but passes for uint32, and "-1" fails for uint32.
    const auto number = Text::Parse<std::int64_t>(text);
    if (!number || !std::in_range<Whole>(*number))
        return std::nullopt;
    return static_cast<Whole>(*number);
}

std::optional<float> ParseDecimal(std::string_view text)
{
    using Limits = std::numeric_limits<float>;
    if (text == "NaN")
        return Limits::quiet_NaN();
    if (text == "Infinity" || text == "-Infinity")
        return text.starts_with('-') ? -Limits::infinity() : Limits::infinity();

    // Commas are dropped only before the point or exponent: "1,234.5" is parsed as "1234.5", while
    // "1.2,5" keeps its comma. With neither a point nor an exponent, the whole text is the whole
    // part.
    const std::size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    return Text::Parse<float>(Text::Replace(text.substr(0, wholeEnd), ",", "").append(text.substr(wholeEnd)));
}

template <class Number>
Number ParseOr(std::optional<Number> (*parse)(std::string_view), std::string_view text, Number defaultValue,
               bool logError, std::string_view tag)
{
    const std::optional<Number> number = parse(Text::Trim(text));
    // The test is on the untrimmed text, so an empty one is never logged but one of blanks alone
    // can be.
    if (!number && logError && !text.empty())
        Log::Error("[{}] [{}] -> the text is malformed or its number is out of range", tag, text);
    return number.value_or(defaultValue);
}

} // namespace

int ToInt(std::string_view text, int defaultValue, bool logError)
{
    return ParseOr(ParseWhole<int>, text, defaultValue, logError, "ToInt");
}

std::uint32_t ToUint(std::string_view text, std::uint32_t defaultValue, bool logError)
{
    return ParseOr(ParseWhole<std::uint32_t>, text, defaultValue, logError, "ToUint");
}

float ToFloat(std::string_view text, float defaultValue, bool logError)
{
    return ParseOr(ParseDecimal, text, defaultValue, logError, "ToFloat");
}

bool ToBoolean(std::string_view text)
{
    return Text::ToLower(text) == "true";
}

int ToInt(double value)
{
    return RoundToInt(value);
}

int ToInt(char32_t character)
{
    const auto code = static_cast<UChar32>(character);
    // u_charDigitValue gives −1 for a character without a digit value, so the check comes first.
    return u_isdigit(code) ? u_charDigitValue(code) : 0;
}

int ToInt(char16_t character)
{
    return ToInt(char32_t{character});
}

int ToInt(char character)
{
    // A plain char may be signed. Without the cast to unsigned, the byte 0xE9 could widen to
    // 0xFFFFFFE9 instead of U+00E9.
    return ToInt(char32_t{static_cast<unsigned char>(character)});
}

std::int16_t ToShort(std::int16_t byte1, std::int16_t byte2)
{
    // Bytes 1 and 2 give 1 + 2 * 256 = 513, which FromShort splits into 1 and 2 again. A high byte
    // of 128 or more makes the result negative.
    return static_cast<std::int16_t>(byte1 + byte2 * 256);
}

void FromShort(std::int16_t number, std::uint8_t& byte1, std::uint8_t& byte2)
{
    byte1 = static_cast<std::uint8_t>(number);
    byte2 = static_cast<std::uint8_t>(number >> 8);
}

std::string ToStringPrice(int x)
{
    return Format("{0:0,0}", x);
}

std::optional<std::int64_t> FindEnumValue(std::string_view text, std::span<const EnumEntry> entries)
{
    const std::string name = Text::ToLower(Text::Trim(text));
    const auto number = Text::Parse<std::int64_t>(name);
    // The first entry that matches by value or by name wins, and entries without a name are passed
    // over. When the text is no number, `number` is empty and equals no entry's value.
    for (const EnumEntry& entry : entries)
        if (!entry.name.empty() && (entry.value == number || Text::ToLower(entry.name) == name))
            return entry.value;
    return std::nullopt;
}

} // namespace CoreEx

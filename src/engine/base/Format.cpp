/*
 * Fills placeholders such as {0,8:F2} in a format string. FormatList copies literal text and hands
 * what stands between braces to FillPlaceholder, which picks the argument and pads the result of
 * its ToString. Floating-point arguments are turned into plain decimal text on construction, and
 * patterns then work on those digits: ToString chooses a section, ApplyPattern lays it out and
 * Decimal does the rounding. A malformed format string or placeholder throws FormatError.
 */
#include "engine/base/Format.h"

#include "engine/base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

inline namespace Engine {
namespace {

// Bounds both the padding and the digit count of a standard pattern, so a format string cannot
// demand huge output.
constexpr int WidestField = 1000;
constexpr auto None = std::string_view::npos;

template <class Real>
std::string PlainDecimal(Real value)
{
    // Room for the longest case: a double has up to 309 digits before the point, or somewhat over
    // 320 after it when tiny. Adding 0 turns negative zero into plain zero, so its text is "0"
    // without a minus.
    char digits[400];
    return {digits, std::to_chars(digits, std::end(digits), value + 0, std::chars_format::fixed).ptr};
}

/// The digits of a magnitude, on which rounding is exact.
struct Decimal {
    explicit Decimal(std::string_view text) : whole{text.substr(0, text.find('.'))}
    {
        if (whole.size() < text.size())
            fraction = text.substr(whole.size() + 1);
    }

    void TimesHundred()
    {
        // The two zeros guarantee digits to move: "3" becomes "300", and "0.125" becomes "012" and
        // "5" followed by zeros. Round drops the spare zeros.
        fraction.append(2, '0');
        whole += fraction.substr(0, 2);
        fraction.erase(0, 2);
    }

    /// Halves go away from zero. Leading and trailing zeros are dropped.
    void Round(std::size_t decimals)
    {
        bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        // The extra zero gives a carry somewhere to go. Rounding 9.96 to one decimal turns
        // fraction "9" into "0" and whole "09" into "10".
        whole.insert(0, "0");
        for (std::string* digits : {&fraction, &whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        // Zero ends up with both strings empty, which ApplyPattern tests for.
        whole.erase(0, whole.find_first_not_of('0'));
        fraction.erase(fraction.find_last_not_of('0') + 1);
    }

    std::string whole;
    std::string fraction;
};

/// Spells "D3", "F1" and "N0" as the custom patterns that they stand for.
std::string ExpandStandard(std::string_view pattern)
{
    // The pattern must not be empty; ToString returns before this for an empty one. A bare "D"
    // means one digit and a bare "F" or "N" two, so "F" gives "0.00" and "N2" gives "#,0.00".
    // Whatever does not fit is kept as a custom pattern.
    const char letter = Text::ToUpper(pattern.substr(0, 1))[0];
    const auto digits = pattern.size() == 1 ? (letter == 'D' ? 1 : 2) : Text::Parse<int>(pattern.substr(1));
    if (!Text::Contains("DFN", {&letter, 1}) || !digits || *digits < 0 || *digits > WidestField)
        return std::string{pattern};
    const std::string zeros(*digits, '0');
    return letter == 'D' ? "#" + zeros : (letter == 'N' ? "#,0." : "0.") + zeros;
}

std::string ApplyPattern(std::string_view magnitude, bool withSign, std::string_view pattern)
{
    // The places run from the first to the last of "0#."; text before and after is copied. A
    // section without places, such as "none", is returned as it is.
    const std::size_t first = pattern.find_first_of("0#.");
    if (first == None)
        return std::string{pattern};
    const std::size_t end = pattern.find_last_of("0#.") + 1;
    const std::string_view body = pattern.substr(first, end - first);
    const std::string_view wholePattern = body.substr(0, body.find('.'));
    const std::string_view fractionPattern = body.substr(std::min(wholePattern.size() + 1, body.size()));

    Decimal number{magnitude};
    if (Text::Contains(pattern, "%"))
        number.TimesHundred();
    number.Round(fractionPattern.size());
    // Tested after rounding, so -0.04 under "0.0" gives "0.0" without a minus.
    const bool isZero = number.whole.empty() && number.fraction.empty();

    // Places from the first '0' on are compulsory, commas aside: "#,##0" asks for one digit,
    // "0,000" for four.
    const std::string_view padded = wholePattern.substr(std::min(wholePattern.find('0'), wholePattern.size()));
    const std::size_t leastDigits = padded.size() - std::ranges::count(padded, ',');
    number.whole.insert(0, leastDigits - std::min(leastDigits, number.whole.size()), '0');
    // Puts back zeros that Round dropped, up to the last '0' of the pattern: "0.0#" shows 2 as
    // "2.0". Without a '0', rfind gives npos and adding 1 wraps to 0.
    number.fraction.resize(std::max(number.fraction.size(), fractionPattern.rfind('0') + 1), '0');
    if (Text::Contains(wholePattern, ","))
        for (int place = static_cast<int>(number.whole.size()) - 3; place > 0; place -= 3)
            number.whole.insert(place, ",");

    return fmt::format("{}{}{}{}{}{}", withSign && !isZero ? "-" : "", pattern.substr(0, first), number.whole,
                       number.fraction.empty() ? "" : ".", number.fraction, pattern.substr(end));
}

std::string FillPlaceholder(std::string_view placeholder, const FormatArgs& args)
{
    // Cutting at the colon first keeps a comma in the pattern, as in "0:#,0", from being read as a
    // width.
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::size_t comma = head.find(',');
    const auto index = Text::Parse<int>(Text::Trim(head.substr(0, comma)));
    const auto width = comma == None ? 0 : Text::Parse<int>(Text::Trim(head.substr(comma + 1)));
    if (!index || *index < 0 || *index >= std::ssize(args) || !width || *width < -WidestField || *width > WidestField)
        throw FormatError{fmt::format("cannot fill {{{}}} from {} arguments", placeholder, args.size())};

    std::string text = args[*index].ToString(placeholder.substr(std::min(head.size() + 1, placeholder.size())));
    // A positive width pads in front and a negative one behind: "7.5" at width -6 gets three
    // spaces after it. Longer text is not cut.
    return text.insert(*width < 0 ? text.size() : 0, std::max(0, std::abs(*width) - Text::Length(text)), ' ');
}

} // namespace

FormatArg::FormatArg(float value) : text{PlainDecimal(value)}, isNumber{std::isfinite(value)} {}

FormatArg::FormatArg(double value) : text{PlainDecimal(value)}, isNumber{std::isfinite(value)} {}

// Sections stand for positive, negative and zero values, and a missing or empty one falls back to
// the first. A negative value's own section supplies its sign: -2.5 gives "(2.5)" under
// "0.0;(0.0)" but "-2.5" under "0.0". Infinity and NaN ignore the pattern.
std::string FormatArg::ToString(std::string_view pattern) const
{
    if (!isNumber || pattern.empty())
        return text;

    const bool isNegative = text.starts_with('-');
    const std::vector<std::string> sections = Text::Split(ExpandStandard(pattern), ';');
    std::size_t section = isNegative ? 1 : text == "0" ? 2 : 0;
    if (section >= sections.size() || sections[section].empty())
        section = 0;
    return ApplyPattern(std::string_view{text}.substr(isNegative), isNegative && section == 0, sections[section]);
}

std::string FormatList(std::string_view format, const FormatArgs& args)
{
    std::string result;
    for (std::size_t index = 0; index < format.size(); ++index) {
        const char character = format[index];
        if (character != '{' && character != '}') {
            result += character;
        } else if (index + 1 < format.size() && format[index + 1] == character) {
            // Steps over the first brace of a doubled pair, and the loop steps over the second, so
            // "{{" yields "{".
            result += format[index++];
        } else {
            const std::size_t close = format.find('}', index);
            if (character == '}' || close == None)
                throw FormatError{fmt::format("unbalanced braces in \"{}\"", format)};
            result += FillPlaceholder(format.substr(index + 1, close - index - 1), args);
            index = close;
        }
    }
    return result;
}

} // namespace Engine

/*
 * Shapes, sorts and dates Persian text. IsRtl and HasRtl judge characters by their code alone, and
 * Persian asks IsRtl whether a text needs the shaper. PersianCompare orders two texts by the keys
 * that GetPersianAlphaForSort gives their UTF-16 units. GetPersianDateTime takes the date from
 * ICU's Persian calendar and the time of day straight from its argument.
 */
#include "core/helpers/CoreEx.h"
#include "core/text/PersianCharacters.h"
#include "core/text/PersianTextUI.h"
#include "engine/base/Text.h"

#include <unicode/ucal.h>

namespace CoreEx {
namespace {

/// Every script that is written right to left lies above this code.
constexpr char32_t RtlThreshold = 1000;

using Halvik::Localization::PersianCharacters::Alphabet;
// Sort keys form three bands: 0 marks the end of a text, the alphabet starts at 10, and all other
// characters follow it. New keys must stay above 0, or a text would no longer sort before a longer
// one that begins with it.
constexpr int FirstLetterKey = 10;
constexpr int FirstOtherKey = FirstLetterKey + Alphabet.size();

} // namespace

std::string CleanForPersian(std::string_view text)
{
    return Text::Replace(text, "\u064A", "\u06CC");
}

bool IsRtl(std::string_view text)
{
    return !text.empty() && Text::TakeCharacter(text) > RtlThreshold;
}

bool HasRtl(std::string_view text)
{
    // TakeCharacter removes the character it returns from the front of `text`, which is what ends
    // the loop.
    while (!text.empty())
        if (Text::TakeCharacter(text) >= RtlThreshold)
            return true;
    return false;
}

std::string Persian(std::string_view text, bool force)
{
    return force || IsRtl(text) ? Halvik::Localization::PersianTextUI::ShapeText(text) : std::string{text};
}

int GetPersianAlphaForSort(char16_t character)
{
    const std::size_t place = Alphabet.find(character);
    return place == std::u16string_view::npos ? FirstOtherKey + character : FirstLetterKey + static_cast<int>(place);
}

int PersianCompare(std::string_view text, std::string_view with)
{
    const auto keyAt = [](const std::u16string& units, std::size_t index) {
        return index < units.size() ? GetPersianAlphaForSort(units[index]) : 0;
    };
    const std::u16string a = Text::ToUtf16(text);
    const std::u16string b = Text::ToUtf16(with);
    // The walk runs to the end of the longer text; the shorter one supplies 0 from its end on.
    for (std::size_t index = 0; index < std::max(a.size(), b.size()); ++index)
        if (const int difference = keyAt(a, index) - keyAt(b, index))
            return difference;
    return 0;
}

std::string GetPersianDateTime(std::tm dateTime)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUCalendarPointer calendar{ucal_open(u"UTC", -1, "fa@calendar=persian", UCAL_DEFAULT, &status)};
    // The fields are read as UTC and the calendar is in UTC too, so no time zone can shift the
    // day. timegm may also normalise the fields of `dateTime`, which is a copy, before the hour
    // and minute are printed.
    ucal_setMillis(calendar.getAlias(), static_cast<UDate>(timegm(&dateTime)) * 1000, &status);
    const auto field = [&](UCalendarDateFields name) { return ucal_get(calendar.getAlias(), name, &status); };

    const int year = field(UCAL_YEAR);
    // ICU calls do nothing once the status holds a failure, so this one check covers opening,
    // setting and reading the calendar.
    if (U_FAILURE(status) || year < 1)
        return {};
    // ICU counts months from 0, so month 6 is printed as 7.
    return fmt::format("{}/{}/{} {}:{}", year, field(UCAL_MONTH) + 1, field(UCAL_DATE), dateTime.tm_hour,
                       dateTime.tm_min);
}

} // namespace CoreEx

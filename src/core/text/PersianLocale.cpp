// The alphabet's order and the calendar, declared in PersianTextUI.h.
#include "core/text/PersianCharacters.h"
#include "core/text/PersianTextUI.h"
#include "engine/base/Text.h"

#include <fmt/core.h>
#include <unicode/calendar.h>

#include <memory>

namespace Halvik::Localization::PersianTextUI {
namespace {

/// The rank of the character at index: 0 past the end, then the alphabet, then everything else by its code.
int CovertCode(std::u16string_view text, std::size_t index)
{
    using namespace PersianCharacters;
    // Letters rank above 0, the rank of a text that has ended.
    constexpr int FirstLetter = 10;
    // The alphabet has 33 letters, which take 10 to 42. Other characters start at 43, so a space
    // ranks 43 + 32 = 75, behind the letters.
    constexpr int FirstOther = FirstLetter + Alphabet.size();
    if (index >= text.size())
        return 0;
    // Arabic yeh is not in the alphabet, and would otherwise rank behind the letters.
    const char16_t character = text[index] == ArabicYeh ? FarsiYeh : text[index];
    const std::size_t place = Alphabet.find(character);
    return place == std::u16string_view::npos ? FirstOther + character : FirstLetter + static_cast<int>(place);
}

} // namespace

int Compare(std::string_view a, std::string_view b)
{
    const std::u16string first = Text::ToUtf16(a);
    const std::u16string second = Text::ToUtf16(b);
    // Runs to the end of the longer text, where a prefix meets 0 against at least 10 and so comes
    // first.
    for (std::size_t index = 0; index < first.size() || index < second.size(); ++index)
        if (const int difference = CovertCode(first, index) - CovertCode(second, index))
            return difference;
    return 0;
}

std::string GetPersianDateTime(std::chrono::local_seconds dateTime)
{
    UErrorCode status = U_ZERO_ERROR;
    // GMT adds no offset, so the local time passed in is what gets printed.
    const std::unique_ptr<icu::Calendar> calendar{
        icu::Calendar::createInstance(*icu::TimeZone::getGMT(), icu::Locale{"@calendar=persian"}, status)};
    if (U_FAILURE(status))
        return {};

    // A lenient calendar would pin a time beyond its range to the limit; a strict one fails, which
    // ends in an empty result.
    calendar->setLenient(false);
    calendar->setTime(std::chrono::duration<UDate, std::milli>{dateTime.time_since_epoch()}.count(), status);
    const auto field = [&](UCalendarDateFields name) { return calendar->get(name, status); };
    // ICU counts months from 0. 2024-03-20 08:05 gives "1403/1/1 8:5".
    const std::string text = fmt::format("{}/{}/{} {}:{}", field(UCAL_YEAR), field(UCAL_MONTH) + 1, field(UCAL_DATE),
                                         field(UCAL_HOUR_OF_DAY), field(UCAL_MINUTE));
    // ICU calls do nothing once status holds an error, so one check at the end covers them.
    return U_SUCCESS(status) && field(UCAL_YEAR) > 0 ? text : std::string{};
}

} // namespace Halvik::Localization::PersianTextUI

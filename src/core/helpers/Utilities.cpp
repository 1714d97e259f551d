/*
 * Formats durations, makes weighted random choices, and converts Unix times and numbers in other
 * bases. Texts that hold decimal numbers go through ParseOrThrow, so bad input ends in an
 * exception. The pickers share one generator, so each call also changes what later draws give.
 * BaseConvert works on UTF-16 units and goes through int between two bases.
 */
#include "core/helpers/Utilities.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

#include <algorithm>

namespace Halvik::Utilities {
namespace {

template <class Number>
Number ParseOrThrow(std::string_view text)
{
    if (const auto number = Text::Parse<Number>(Text::Trim(text)))
        return *number;
    throw std::invalid_argument{Format("'{0}' is not a whole number.", text)};
}

template <class Number>
Number Reflect(Number sum, Number max)
{
    // Folds a sum above max back below it: with max 10, 14 becomes 6. For two draws from 0 to max
    // this makes results near max the likeliest.
    return sum > max ? 2 * max - sum : sum;
}

} // namespace

std::string TimeToString(float time, int decimals)
{
    constexpr std::string_view Patterns[] = {"00", "00.0", "00.00", "00.000"};
    // Minutes are truncated, so the seconds must not round up to 60.
    constexpr float LastSecond[] = {59, 59.9f, 59.99f, 59.999f};
    // A count outside 1 to 3 falls back to whole seconds, which also keeps the index inside both
    // tables.
    const int precision = decimals > 0 && decimals < std::ssize(Patterns) ? decimals : 0;

    // NaN fails the comparison and infinity the second test, so both read as zero.
    time = time > 0 && std::isfinite(time) ? time : 0;
    const int whole = TruncateToInt(time);
    const int hours = whole / 3600;
    const int minutes = whole % 3600 / 60;
    const std::string seconds =
        FormatArg{std::min(std::fmod(time, 60.0f), LastSecond[precision])}.ToString(Patterns[precision]);
    return hours > 0 ? Format("{0:00}:{1:00}:{2}", hours, minutes, seconds) : Format("{0:00}:{1}", minutes, seconds);
}

int SelectProbability(int length, int center, int radius)
{
    Random& random = Random::Shared();
    // Too close to the start for a peak around center, so one flat draw covers the range from 0 to
    // one and a half radii.
    if (center < radius / 2) {
        const int index = random.Int(0, 3 * radius / 2);
        return std::min(index, length - 1);
    }

    // Moves the range down by half of what sticks out past length. Length 10, center 8 and radius
    // 4 stick out by 2, so the range starts at 3 instead of 4.
    const int shift = std::max(center + radius - length, 0) / 2;
    const int low = center - radius - shift;
    const int high = center + radius - shift;
    // Half the sum of two draws peaks in the middle of the range, while a single draw would be
    // flat.
    const int sum = random.Int(low, high) + random.Int(low, high);
    // A sum of −1 already halves to 0 by truncation; lower ones are raised to 0. Length must be at
    // least 1, or the result is negative.
    return sum < -1 ? 0 : std::min(sum / 2, length - 1);
}

int SelectByChances(std::span<const int> chances)
{
    // A double, because the sum of several large int chances could overflow an int.
    double total = 0;
    for (const int chance : chances)
        total += std::max(chance, 0);

    int ticket = Random::Shared().Int(0, TruncateToInt(total));
    for (int index = 0; index < std::ssize(chances); ++index) {
        // Chances 2, 0, 3 total 5. Ticket 3 falls to 1, stays at 1, then drops to −2 and picks
        // index 2. A chance of zero or less takes nothing off, so it cannot be picked.
        ticket -= std::max(chances[index], 0);
        if (ticket < 0)
            return index;
    }
    return 0;
}

float RandomDoubleHigh(float min, float max)
{
    return Reflect(Random::Shared().Float(min, max) + Random::Shared().Float(min, max), max);
}

int RandomDoubleHigh(int min, int max)
{
    return Reflect(Random::Shared().Int(min, max) + Random::Shared().Int(min, max), max);
}

std::tm UnixTimeToTime(std::string_view seconds)
{
    const std::time_t instant = ParseOrThrow<std::int64_t>(seconds);
    std::tm time{};
    // Gives UTC, where UnixTimeToLocalTime uses the machine's time zone. In both results tm_year
    // counts from 1900 and tm_mon from 0.
    gmtime_r(&instant, &time);
    return time;
}

std::tm UnixTimeToLocalTime(std::string_view seconds)
{
    return UnixTimeToLocalTime(ParseOrThrow<std::int64_t>(seconds));
}

std::tm UnixTimeToLocalTime(std::int64_t seconds)
{
    const std::time_t instant = seconds;
    std::tm time{};
    localtime_r(&instant, &time);
    return time;
}

namespace BaseConvert {
namespace {

constexpr std::u16string_view Digits = u"0123456789abcdefghijklmnopqrstuvwxyz";

void CheckBase(int base, std::string_view subject, std::string_view argument)
{
    if (base < 2)
        throw std::invalid_argument{Format("{0} must be greater than 2. ({1})", subject, argument)};
    if (base > std::ssize(Digits))
        throw std::invalid_argument{Format("{0} must be less than 36. ({1})", subject, argument)};
}

} // namespace

std::string ConvertToBase(int value, int targetBase)
{
    CheckBase(targetBase, "Target base", "targetBase");
    if (targetBase == 10)
        return std::to_string(value);
    if (value < 0)
        throw std::invalid_argument{"Value must not be negative. (value)"};

    std::u16string digits;
    // The body runs at least once, so that 0 gives "0". In base 16, 300 yields c, 2 and 1, each
    // put in front: "12c".
    do {
        digits.insert(digits.begin(), Digits[value % targetBase]);
        value /= targetBase;
    } while (value > 0);
    return Text::ToUtf8(digits);
}

int ConvertFromBase(std::string_view text, int fromBase)
{
    CheckBase(fromBase, "Base", "fromBase");
    if (fromBase == 10)
        return ParseOrThrow<int>(text);

    const std::u16string units = Text::ToUtf16(text);
    // Unsigned, because wrapping is defined there and signed overflow is not. Empty text leaves 0.
    std::uint32_t sum = 0;
    std::int64_t weight = 1;
    // Runs from the last digit, whose weight is 1: "1z" in base 36 is 35 + 36 = 71. Capital
    // letters are not among the digits, and a digit too large for the base still counts its full
    // value.
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        // "Not found" is all ones, which is −1 in wrapping arithmetic.
        sum += static_cast<std::uint32_t>(Digits.find(*unit)) * static_cast<std::uint32_t>(weight);
        // The product is formed in 64 bits, where the largest int times 36 still fits, and is
        // capped afterwards.
        weight = std::min<std::int64_t>(weight * fromBase, std::numeric_limits<int>::max());
    }
    return static_cast<int>(sum);
}

std::string ConvertFromBaseToBase(std::string_view text, int fromBase, int toBase)
{
    // A sum that wrapped to a negative number throws here, unless toBase is 10.
    return ConvertToBase(ConvertFromBase(text, fromBase), toBase);
}

std::string Reverse(std::string_view text)
{
    // Reversing the UTF-8 bytes themselves would break letters that take more than one byte.
    std::u16string units = Text::ToUtf16(text);
    std::ranges::reverse(units);
    return Text::ToUtf8(units);
}

} // namespace BaseConvert
} // namespace Halvik::Utilities

#include "ui/localization/BadWordsFinder.h"

#include "core/helpers/CoreEx.h"
#include "engine/base/Text.h"

#include <unicode/regex.h>

#include <algorithm>
#include <utility>

HALVIK_REGISTER(BadWordsFinder)

namespace {

/// Follows each letter but the last: more of the same, then anything that is neither letter nor mark. That takes in
/// the non-joiner, which ICU's own \w counts as part of a word. Letter case is ignored outside the set only: the
/// set is closed over case as it stands, and closing one so large again takes ICU milliseconds a letter, a second at
/// launch for the whole list.
constexpr std::string_view PatternTemplate = R"(+(?-i:[^\p{L}\p{Mn}]*))";

std::vector<std::unique_ptr<icu::RegexMatcher>> badWordMatchers;
/// The words of the list not made into matchers yet. Compiling the whole list takes ICU tens of milliseconds, which
/// the launch need not wait for: the start-up's pause before home makes them, or else the first text checked.
std::vector<std::string> pendingWords;

const std::vector<std::unique_ptr<icu::RegexMatcher>>& Matchers()
{
    for (const std::string& word : std::exchange(pendingWords, {}))
        BadWordsFinder::AddBadWord(CoreEx::CleanForPersian(Text::Trim(word)));
    return badWordMatchers;
}

icu::UnicodeString ToIcu(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(text);
}

} // namespace

bool BadWordsFinder::HasBadWord(std::string_view text)
{
    const icu::UnicodeString subject = ToIcu(CoreEx::CleanForPersian(text));
    return std::ranges::any_of(Matchers(), [&](const auto& matcher) { return matcher->reset(subject).find(); });
}

std::string BadWordsFinder::Censore(std::string_view text, std::string_view replaceWith)
{
    const icu::UnicodeString literal = ToIcu(Text::Replace(Text::Replace(replaceWith, "\\", "\\\\"), "$", "\\$"));
    icu::UnicodeString subject = ToIcu(CoreEx::CleanForPersian(text));
    UErrorCode status = U_ZERO_ERROR;
    for (const auto& matcher : Matchers())
        subject = matcher->reset(subject).replaceAll(literal, status);
    std::string censored;
    return subject.toUTF8String(censored);
}

void BadWordsFinder::Initialize(const std::vector<std::string>& words)
{
    badWordMatchers.clear();
    pendingWords = words;
}

void BadWordsFinder::Prepare()
{
    Matchers();
}

void BadWordsFinder::AddBadWord(std::string_view badWord)
{
    Matchers();
    std::vector<std::string> letters;
    while (!badWord.empty())
        letters.push_back(fmt::format(R"(\x{{{:x}}})", static_cast<std::uint32_t>(Text::TakeCharacter(badWord))));
    if (letters.empty())
        return;

    UErrorCode status = U_ZERO_ERROR;
    auto matcher = std::make_unique<icu::RegexMatcher>(ToIcu(Text::Join(letters, PatternTemplate)),
                                                       UREGEX_CASE_INSENSITIVE, status);
    if (U_FAILURE(status))
        throw std::runtime_error{u_errorName(status)};
    badWordMatchers.push_back(std::move(matcher));
}

void BadWordsFinder::OnCreate()
{
    if (badWords && !Text::Trim(badWords->text).empty())
        Initialize(Text::Split(badWords->text, '\n'));
}

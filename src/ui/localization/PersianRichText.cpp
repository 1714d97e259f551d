#include "ui/localization/PersianRichText.h"

#include "core/text/PersianCharacters.h"
#include "engine/base/Text.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <unordered_map>

namespace Halvik::Localization::PersianRichText {
namespace {

using Letters = std::unordered_map<char16_t, CharacterInfo>;

/// A letter of the Persian alphabet that stands alone is left as it was typed.
CharacterInfo KeepingBaseForm(char16_t letter)
{
    CharacterInfo info = *PersianCharacters::Find(letter);
    info.isolated = letter;
    if (!info.joinsNext)
        info.initial = letter;
    return info;
}

Letters BuildLetters()
{
    using namespace PersianCharacters;
    Letters letters{
        {YehWithHamza, *Find(YehWithHamza)},
        {0x0629, CharacterInfo::RightJoining(0xFE93)}, // teh marbuta
        {0x0649, CharacterInfo::RightJoining(0xFEEF)}, // alef maksura
        {0x0624, CharacterInfo::RightJoining(0xFE85)}, // waw with hamza above
        {0x0623, CharacterInfo::RightJoining(0xFE83)}, // alef with hamza above
        {0x0625, CharacterInfo::RightJoining(0xFE87)}, // alef with hamza below
        {0x0643, CharacterInfo::DualJoining(0xFED9)},  // kaf
        {ArabicYeh, CharacterInfo::DualJoining(0xFEF1)},
    };
    for (const char16_t letter : Alphabet)
        letters.emplace(letter, *Find(letter));
    for (const auto& [letter, info] : Letters{letters})
        letters.emplace(info.isolated, info);
    for (const char16_t letter : Alphabet)
        letters.at(letter) = KeepingBaseForm(letter);
    letters.at(ArabicYeh) = letters.at(FarsiYeh);
    return letters;
}

const CharacterInfo* FindLetter(char16_t character)
{
    static const Letters letters = BuildLetters();
    const auto found = letters.find(character);
    return found == letters.end() ? nullptr : &found->second;
}

/// The length of the tag that begins the text; 0 when none does.
std::size_t TagLength(std::u16string_view text)
{
    const std::size_t close = text.starts_with(u'<') ? text.find(u'>') : std::u16string_view::npos;
    return close == std::u16string_view::npos ? 0 : close + 1;
}

/// The length of the left-to-right stretch that begins the text. The blanks that part it from Persian are not its own.
std::size_t StretchLength(std::u16string_view text)
{
    if (IsFarsi(text.front()) || !u_isalnum(text.front()))
        return 0;
    std::size_t length = 1;
    while (length < text.size() && !IsFarsi(text[length]) && TagLength(text.substr(length)) == 0)
        ++length;
    return text.find_last_not_of(u' ', length - 1) + 1;
}

/// The two halves of a surrogate pair keep their order.
void Reverse(char16_t* begin, char16_t* end)
{
    std::reverse(begin, end);
    for (char16_t* unit = begin; unit + 1 < end; ++unit) {
        if (U16_IS_TRAIL(*unit)) {
            std::swap(unit[0], unit[1]);
            ++unit;
        }
    }
}

} // namespace

std::string Fix(std::string_view input)
{
    const std::u16string text = Text::ToUtf16(input);
    std::u16string result = text;
    for (std::size_t index = 0; index < text.size(); ++index)
        if (IsFarsi(text[index]))
            result[index] = ConvertChar(index > 0 ? text[index - 1] : u'\0', text[index], text[index + 1]);

    for (std::size_t index = 0; index < text.size();) {
        const std::u16string_view rest = std::u16string_view{text}.substr(index);
        const std::size_t stretch = StretchLength(rest);
        Reverse(&result[index], &result[index] + stretch);
        index += std::max({stretch, TagLength(rest), std::size_t{1}});
    }
    return Text::ToUtf8(result);
}

bool IsFarsi(char16_t character)
{
    return (character >= 0x0600 && character <= 0x06FF) || (character >= 0xFE70 && character <= 0xFEFF);
}

char16_t ConvertChar(char16_t previous, char16_t current, char16_t next)
{
    const CharacterInfo* letter = FindLetter(current);
    const CharacterInfo* before = FindLetter(previous);
    return letter ? letter->Form(before && before->joinsNext, FindLetter(next) != nullptr) : current;
}

} // namespace Halvik::Localization::PersianRichText

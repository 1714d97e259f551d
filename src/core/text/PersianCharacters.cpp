/*
 * Holds the lookup table that the shapers consult for one character at a time, keyed by the
 * logical character and giving its four glyphs, its links and its direction. The table is built at
 * the first lookup and only read from then on, so the pointers handed out stay valid while the
 * process runs. Brackets are not in the table but have a pair lookup of their own, so a bracket
 * gets null from the first and its partner from the second.
 */
#include "core/text/PersianCharacters.h"

#include <unordered_map>

namespace Halvik::Localization::PersianCharacters {
namespace {

// An entry names the first presentation form and the factory derives the rest: beh at FE8F gets
// final FE90, initial FE91 and medial FE92, while alef at FE8D has just FE8E besides. A letter
// under the wrong factory could take glyphs of the letter that follows it in Unicode.
std::unordered_map<char16_t, CharacterInfo> BuildTable()
{
    // LamAlef is listed under the ligature's own code, because the shaper looks it up after
    // merging the two letters.
    std::unordered_map<char16_t, CharacterInfo> table{
        {0x0628, CharacterInfo::DualJoining(0xFE8F)},  // beh
        {0x067E, CharacterInfo::DualJoining(0xFB56)},  // peh
        {0x062A, CharacterInfo::DualJoining(0xFE95)},  // teh
        {0x062B, CharacterInfo::DualJoining(0xFE99)},  // theh
        {0x062C, CharacterInfo::DualJoining(0xFE9D)},  // jeem
        {0x0686, CharacterInfo::DualJoining(0xFB7A)},  // tcheh
        {0x062D, CharacterInfo::DualJoining(0xFEA1)},  // hah
        {0x062E, CharacterInfo::DualJoining(0xFEA5)},  // khah
        {0x0633, CharacterInfo::DualJoining(0xFEB1)},  // seen
        {0x0634, CharacterInfo::DualJoining(0xFEB5)},  // sheen
        {0x0635, CharacterInfo::DualJoining(0xFEB9)},  // sad
        {0x0636, CharacterInfo::DualJoining(0xFEBD)},  // dad
        {0x0637, CharacterInfo::DualJoining(0xFEC1)},  // tah
        {0x0638, CharacterInfo::DualJoining(0xFEC5)},  // zah
        {0x0639, CharacterInfo::DualJoining(0xFEC9)},  // ain
        {0x063A, CharacterInfo::DualJoining(0xFECD)},  // ghain
        {0x0641, CharacterInfo::DualJoining(0xFED1)},  // feh
        {0x0642, CharacterInfo::DualJoining(0xFED5)},  // qaf
        {0x06A9, CharacterInfo::DualJoining(0xFB8E)},  // keheh
        {0x06AF, CharacterInfo::DualJoining(0xFB92)},  // gaf
        {0x0644, CharacterInfo::DualJoining(0xFEDD)},  // lam
        {0x0645, CharacterInfo::DualJoining(0xFEE1)},  // meem
        {0x0646, CharacterInfo::DualJoining(0xFEE5)},  // noon
        {0x0647, CharacterInfo::DualJoining(0xFEE9)},  // heh
        {0x06CC, CharacterInfo::DualJoining(0xFBFC)},  // farsi yeh
        {0x0626, CharacterInfo::DualJoining(0xFE89)},  // yeh with hamza above
        {0x0627, CharacterInfo::RightJoining(0xFE8D)}, // alef
        {0x0622, CharacterInfo::RightJoining(0xFE81)}, // alef with madda above
        {0x062F, CharacterInfo::RightJoining(0xFEA9)}, // dal
        {0x0630, CharacterInfo::RightJoining(0xFEAB)}, // thal
        {0x0631, CharacterInfo::RightJoining(0xFEAD)}, // reh
        {0x0632, CharacterInfo::RightJoining(0xFEAF)}, // zain
        {0x0698, CharacterInfo::RightJoining(0xFB8A)}, // jeh
        {0x0648, CharacterInfo::RightJoining(0xFEED)}, // waw
        {LamAlef, CharacterInfo::RightJoining(LamAlef)}, {0x0621, CharacterInfo::Single(0x0621)}, // hamza
        {0x060C, CharacterInfo::Single(0x060C)},                                                  // comma
        {0x061B, CharacterInfo::Single(0x061B)},                                                  // semicolon
        {0x061F, CharacterInfo::Single(0x061F)},                                                  // question mark
    };
    // The keys are the ASCII digits: '7' yields U+06F7. They are marked as left to right, so that
    // a number keeps its order inside reversed text.
    for (char16_t digit = 0; digit < 10; ++digit)
        table.emplace(u'0' + digit, CharacterInfo::Single(static_cast<char16_t>(PersianZero + digit), false));
    return table;
}

} // namespace

const CharacterInfo* Find(char16_t character)
{
    // The language runs this initialisation once even when threads race for it, and lookups in the
    // const table need no lock.
    static const auto charInfo = BuildTable();
    const auto found = charInfo.find(character);
    return found == charInfo.end() ? nullptr : &found->second;
}

char16_t Mirror(char16_t character)
{
    constexpr std::u16string_view Pairs = u"()[]{}<>«»";
    // Partners sit at an even index and the odd one after it, so flipping the lowest bit goes from
    // one to the other: "[" at 2 gives "]" at 3, and back. A new pair must keep to this layout.
    const std::size_t index = Pairs.find(character);
    return index == std::u16string_view::npos ? character : Pairs[index ^ 1];
}

} // namespace Halvik::Localization::PersianCharacters

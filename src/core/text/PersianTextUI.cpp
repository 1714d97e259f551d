/*
 * Shapes text line by line through nested loops: a line yields runs, a run yields tokens, and a
 * token yields glyphs. The scanners share one cursor with their callers, passed by reference, and
 * always move it forward, which is what ends the loops. Reversal happens at two levels: runs and
 * tokens are put in front of what is already shaped, while the letters of a token are picked in
 * logical order and then turned about. Glyphs must be chosen before any reversal, because the
 * joins depend on the logical neighbours. Comparison and dates are handed on to CoreEx.
 */
#include "core/text/PersianTextUI.h"

#include "core/helpers/CoreEx.h"
#include "core/text/PersianCharacters.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <vector>

namespace Halvik::Localization::PersianTextUI {
namespace {

using Pieces = std::vector<std::u16string_view>;

bool HasDirection(CharType type)
{
    return type == CharType::LTR || type == CharType::RTL;
}

/// Moves scanIndex over the characters that fit together, and answers their class: neutral ones adopt the first
/// direction that they meet.
CharType Scan(std::u16string_view text, std::size_t& scanIndex, bool rightToLeft, bool (*fits)(CharType, CharType))
{
    // The first character is tested against itself in the loop, and both fit rules accept equal
    // classes, so at least one character is taken.
    CharType type = GetCharType(text[scanIndex], rightToLeft);
    for (; scanIndex < text.size(); ++scanIndex) {
        const CharType next = GetCharType(text[scanIndex], rightToLeft);
        if (!fits(type, next))
            break;
        if (type == CharType::Neutral && HasDirection(next))
            type = next;
    }
    return type;
}

// Putting a part in front is what reverses the order of parts: A, then B, gives BA from right to
// left and AB otherwise. The inside of a part is left as it is.
void Extend(std::u16string& shaped, std::u16string_view part, bool rightToLeft)
{
    shaped.insert(rightToLeft ? 0 : shaped.size(), part);
}

// Lines are split off before shaping, so the reversal stays within a line and never exchanges
// lines.
template <class Shape>
std::string ShapeLines(std::string_view text, Shape shape)
{
    std::vector<std::string> lines = Text::Split(text, '\n');
    for (std::string& line : lines) {
        std::u16string units = Text::ToUtf16(line);
        // The table knows Farsi yeh alone. An Arabic yeh left in place would find no entry, and so
        // would neither join nor count as right to left.
        std::ranges::replace(units, PersianCharacters::ArabicYeh, PersianCharacters::FarsiYeh);
        line = Text::ToUtf8(FinalCheck(shape(units)));
    }
    return Text::Join(lines, "\n");
}

bool IsPlainAscii(char16_t character)
{
    return (character >= u' ' && character <= u'_') || (character >= u'a' && character <= u'z');
}

/// Cuts before every "<" and after every ">".
Pieces SplitAtTags(std::u16string_view text)
{
    // "a<b>c</b>" becomes "a", "<b>", "c", "</b>". No piece is empty, and the pieces are views
    // into text, which must outlive them.
    Pieces pieces;
    std::size_t start = 0;
    for (std::size_t end = 1; end <= text.size(); ++end) {
        if (end == text.size() || text[end] == u'<' || text[end - 1] == u'>') {
            pieces.push_back(text.substr(start, end - start));
            start = end;
        }
    }
    return pieces;
}

/// Exchanges every closing tag of one kind with the opening tag that it closes, ahead of the line's reversal.
void SwapTag(Pieces& pieces, std::u16string_view closing, std::u16string_view opening)
{
    // A stack, so that a closing tag meets the innermost open one. The pointers hold because
    // pieces does not change its size here.
    std::vector<std::u16string_view*> open;
    for (std::u16string_view& piece : pieces) {
        // The name comes without its closing bracket, so that a tag with a value, such as
        // <color=red>, matches too.
        if (piece.starts_with(opening)) {
            open.push_back(&piece);
        } else if (piece.starts_with(closing) && !open.empty()) {
            // "<b>", "c", "</b>" becomes "</b>", "c", "<b>", which reads correctly again once the
            // pieces are put together from the back. A closing tag without a partner, or an
            // opening one left on the stack, keeps its place.
            std::swap(piece, *open.back());
            open.pop_back();
        }
    }
}

} // namespace

std::string ShapeText(std::string_view text)
{
    return ShapeLines(text, [](std::u16string_view line) { return ShapeLine(line, true); });
}

std::string ShapeLeftToRightText(std::string_view text)
{
    return ShapeLines(text, [](std::u16string_view line) { return ShapeLine(line, false); });
}

std::string ShapeRichedText(std::string_view text)
{
    return ShapeLines(text, ShapeRichedLine);
}

int Compare(std::string_view a, std::string_view b)
{
    return CoreEx::PersianCompare(CoreEx::CleanForPersian(a), CoreEx::CleanForPersian(b));
}

std::string GetPersianDateTime(const std::tm& dateTime)
{
    return CoreEx::GetPersianDateTime(dateTime);
}

std::u16string ShapeRichedLine(std::u16string_view text)
{
    // A purely ASCII line is returned untouched, with its tags in place and its digits still
    // Western. An empty line also leaves here.
    if (std::ranges::all_of(text, IsPlainAscii))
        return std::u16string{text};

    Pieces pieces = SplitAtTags(text);
    for (const std::u16string name : {u"color", u"b", u"i", u"size", u"material", u"quad"})
        SwapTag(pieces, u"</" + name, u"<" + name);

    std::u16string shaped;
    // Tags are copied whole, since shaping would mirror their brackets. The words between them are
    // shaped piece by piece, so letters do not join across a tag.
    for (const std::u16string_view piece : pieces)
        Extend(shaped, piece.starts_with(u'<') ? std::u16string{piece} : ShapeLine(piece, true), true);
    return shaped;
}

std::u16string ShapeLine(std::u16string_view text, bool rightToLeft)
{
    std::u16string shaped;
    for (std::size_t index = 0; index < text.size();) {
        bool runRightToLeft = false;
        const std::u16string_view run = GetNextRun(text, index, rightToLeft, runRightToLeft);
        // The line's direction places the run, and the run's own direction orders what is inside
        // it. An English phrase in a Persian line moves as a block and still reads from left to
        // right.
        Extend(shaped, ShapeRun(run, runRightToLeft), rightToLeft);
    }
    return shaped;
}

std::u16string ShapeRun(std::u16string_view text, bool rightToLeft)
{
    std::u16string shaped;
    for (std::size_t index = 0; index < text.size();) {
        CharType type{};
        const std::u16string_view token = GetNextToken(text, index, rightToLeft, type);
        Extend(shaped, ShapeTokenPersian(token, type == CharType::RTL), rightToLeft);
    }
    return shaped;
}

std::u16string ShapeTokenPersian(std::u16string_view token, bool rightToLeft)
{
    using namespace PersianCharacters;
    // Past the end this gives 0, which has no table entry and therefore joins nothing.
    const auto at = [&](std::size_t index) { return index < token.size() ? token[index] : u'\0'; };

    std::u16string shaped;
    char16_t previous = 0;
    for (std::size_t index = 0; index < token.size();) {
        // Lam followed by alef is drawn as one glyph and uses up two characters.
        const bool isLigature = token[index] == Lam && at(index + 1) == Alef;
        const char16_t character = isLigature ? LamAlef : token[index];
        index += isLigature ? 2 : 1;
        // The index has already moved on, so at(index) is the next character, also after a
        // ligature. For seen, lam, alef, meem the glyphs are initial seen FEB3, linked lam-alef
        // FEFC and isolated meem FEE1, because lam-alef does not link onward.
        shaped += GetGlyph(character, previous, at(index), rightToLeft);
        // Keeps the logical character and not the glyph, because the table is keyed by the former.
        previous = character;
    }
    if (rightToLeft)
        std::ranges::reverse(shaped);
    return shaped;
}

char16_t GetGlyph(char16_t character, char16_t previous, char16_t next, bool rightToLeft)
{
    // Only the neighbours are asked here. A letter that cannot link onward needs no test, since
    // its initial form equals its isolated one and its medial form its final one.
    if (const CharacterInfo* info = PersianCharacters::Find(character))
        return info->Form(JoinsNext(previous), JoinsPrevious(next));
    return rightToLeft ? PersianCharacters::Mirror(character) : character;
}

std::u16string FinalCheck(std::u16string text)
{
    using namespace PersianCharacters;
    // Non-joiners must last until here: having no table entry, they keep the letters on either
    // side from linking.
    std::erase(text, NonJoiner);
    for (char16_t& character : text)
        if (character >= ArabicZero && character <= ArabicZero + 9)
            character += PersianZero - ArabicZero;
    return text;
}

std::u16string_view GetNextRun(std::u16string_view text, std::size_t& scanIndex, bool textRightToLeft,
                               bool& runRightToLeft)
{
    const std::size_t start = scanIndex;
    const CharType type = Scan(text, scanIndex, textRightToLeft, CharTypesCompatibleForRun);
    // A run of nothing but spaces or neutral characters takes the line's direction.
    runRightToLeft = HasDirection(type) ? type == CharType::RTL : textRightToLeft;

    // What trails a run lies between two directions, and takes the line's.
    const auto giveBack = [&](CharType trailing) {
        // Stops at one character, so that the caller's loop still advances. What is given back is
        // scanned again as the start of the next run: in "ABC-" before a Persian word, the "-"
        // goes with that word.
        while (scanIndex > start + 1 && GetCharType(text[scanIndex - 1], textRightToLeft) == trailing)
            --scanIndex;
    };
    // A run without direction is itself made of such characters, and would be cut down to its
    // first one.
    if (HasDirection(type))
        giveBack(CharType::Neutral);
    if (type != CharType::Space)
        giveBack(CharType::Space);
    return text.substr(start, scanIndex - start);
}

std::u16string_view GetNextToken(std::u16string_view text, std::size_t& scanIndex, bool textRightToLeft, CharType& type)
{
    const std::size_t start = scanIndex;
    type = Scan(text, scanIndex, textRightToLeft, CharTypesCompatibleForToken);
    // Punctuation that met no letter follows the text around it, which also decides whether it is
    // reversed.
    if (type == CharType::Neutral)
        type = textRightToLeft ? CharType::RTL : CharType::LTR;
    return text.substr(start, scanIndex - start);
}

CharType GetCharType(char16_t character, bool textRightToLeft)
{
    // Must come before the neutral test, whose list contains the space as well.
    if (character == u' ')
        return CharType::Space;
    if (IsNeutral(character))
        return CharType::Neutral;
    return IsRightToLeftOrdered(character, textRightToLeft) ? CharType::RTL : CharType::LTR;
}

bool JoinsNext(char16_t character)
{
    const CharacterInfo* info = PersianCharacters::Find(character);
    return info && info->joinsNext;
}

bool JoinsPrevious(char16_t character)
{
    const CharacterInfo* info = PersianCharacters::Find(character);
    return info && info->joinsPrevious;
}

bool IsRightToLeftOrdered(char16_t character, bool textRightToLeft)
{
    // Brackets have no direction of their own and follow the text, so that a pair encloses the
    // same words after the reversal.
    if (PersianCharacters::Mirror(character) != character)
        return textRightToLeft;
    // Characters outside the table, Latin letters and Persian digits among them, count as left to
    // right.
    const CharacterInfo* info = PersianCharacters::Find(character);
    return info && info->rightToLeftOrdering;
}

bool IsNeutral(char16_t character)
{
    constexpr std::u16string_view NeutralCharacters = u" .:;'\"+-*/\\\n";
    return NeutralCharacters.find(character) != std::u16string_view::npos;
}

bool CharTypesCompatibleForToken(CharType first, CharType second)
{
    // Spaces form tokens of their own, so "ABC DEF" is one run but three tokens.
    if (first == CharType::Space || second == CharType::Space)
        return first == second;
    // Neutral characters stick to what they touch, which keeps "12:30" in one token.
    return first == second || first == CharType::Neutral || second == CharType::Neutral;
}

bool CharTypesCompatibleForRun(CharType first, CharType second)
{
    // A run that starts with spaces ends at the first other character. Any other run may hold
    // spaces, and ends where the direction turns.
    if (first == CharType::Space)
        return second == CharType::Space;
    return first == second || first == CharType::Neutral || !HasDirection(second);
}

} // namespace Halvik::Localization::PersianTextUI

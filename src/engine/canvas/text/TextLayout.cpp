/*
 * Breaks styled characters into lines and, when best fit is asked for, searches for the largest
 * whole font size at which they fit. Update reads the text once; each Break then rebuilds the
 * lines, the total size and the split-word flag from the same characters, so trying a size does
 * not parse tags again. Widths depend on the current font size, which Break therefore sets first.
 */
#include "engine/canvas/text/TextLayout.h"

inline namespace Engine {
namespace {

// In font sizes.
constexpr float LineHeight = 1.3f;
/// The room above the first line's letters and below the last one's, which a tight rectangle need not grant.
constexpr float Leading = 0.3f;
/// Persian letters hang lower than Latin ones, so a line of them is raised to look centred. Persian digits do not.
constexpr float CursiveLift = 0.07f;

/// In units: a rectangle that was sized to its text must hold it despite rounding.
constexpr float Tolerance = 0.05f;

bool IsCursiveLetter(const StyledCharacter& styled)
{
    const char32_t character = styled.character;
    const bool isNumeral = (character >= 0x660 && character <= 0x66C) || (character >= 0x6F0 && character <= 0x6F9);
    return styled.glyph.isCursive && !isNumeral;
}

} // namespace

bool TextLayout::Update(std::string_view newText, const Request& newRequest)
{
    // Even an empty text gets one line, so having no lines means that nothing was laid out yet.
    if (!lines.empty() && newRequest == request && newText == text)
        return false;
    ReadStyledText(newText, newRequest.settings, characters);
    text = newText;
    request = newRequest;
    Break(std::max(1, request.settings.fontSize));
    if (request.minFontSize && !Fits())
        Shrink(Clamp(*request.minFontSize, 1, fontSize));
    return true;
}

bool TextLayout::Fits() const
{
    const Vec2 room = request.settings.extents + Tolerance;
    // One line at font size 20 is 26 high but needs only 20 of room. A split word counts as not
    // fitting, so best fit shrinks the text before it cuts a word.
    return !splitsWord && size.x <= room.x && size.y - Leading * static_cast<float>(fontSize) <= room.y;
}

void TextLayout::Shrink(int smallest)
{
    // Bisects between a size taken as acceptable and one known not to fit: from 40 down to 10 it
    // tries 25 and, if that fits, 32. Break stores the size it tried, which then moves one of the
    // bounds.
    for (int tooLarge = fontSize; tooLarge - smallest > 1;) {
        Break((smallest + tooLarge) / 2);
        (Fits() ? smallest : tooLarge) = fontSize;
    }
    // The last try may have been too large. The smallest size is used even if the text does not
    // fit at it.
    Break(smallest);
}

void TextLayout::Break(int newFontSize)
{
    fontSize = newFontSize;
    lines.clear();
    size = {};
    splitsWord = false;
    // The end itself counts as a beginning, so an empty text, or a line feed at the very end,
    // still gets its empty line.
    for (std::size_t begin = 0; begin <= characters.size();)
        begin = TakeLine(begin);
}

std::size_t TextLayout::TakeLine(std::size_t begin)
{
    const bool wraps = request.wrap && request.settings.extents.x > 0;
    std::size_t end = begin;
    std::size_t lastBlank = begin;
    for (float width = 0; end < characters.size() && characters[end].character != '\n'; ++end) {
        width += Advance(characters[end]);
        if (characters[end].character == ' ') {
            lastBlank = end;
        } else if (wraps && end > begin && width > request.settings.extents.x + Tolerance) {
            // When "ab cd" overflows at the 'd', the line is "ab", the blank is dropped and the
            // next line begins at 'c'. Without a blank the word is cut before the character that
            // overflows; as a line keeps at least one character, the loop in Break moves on.
            const bool hasBlank = lastBlank > begin;
            splitsWord |= !hasBlank;
            AddLine(begin, hasBlank ? lastBlank : end);
            return hasBlank ? lastBlank + 1 : end;
        }
    }
    AddLine(begin, end);
    return end + 1;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end)
{
    float width = 0;
    // An empty line has no characters to take its height from, so it gets that of plain text.
    float scale = begin == end ? 1 : 0;
    bool isCursive = false;
    for (std::size_t index = begin; index < end; ++index) {
        width += Advance(characters[index]);
        scale = std::max(scale, characters[index].scale);
        isCursive |= IsCursiveLetter(characters[index]);
    }

    const Font& font = request.settings.font ? *request.settings.font : *Font::Default();
    const float em = scale * static_cast<float>(fontSize);
    // The height so far is the bottom of the previous line. At an em of 20, a spacing of 1.5 adds
    // 13 units above this line, and a spacing of 1 adds none.
    const float top = lines.empty() ? 0 : size.y + (request.lineSpacing - 1) * LineHeight * em;
    // With capitals 0.7 high in a box of 1.3, the baseline lies 1.0 below the top, leaving 0.3
    // both above and below them.
    const float baseline = (LineHeight + font.CapitalHeight()) / 2 - (isCursive ? CursiveLift : 0);
    lines.push_back({begin, end, width, top + baseline * em});
    size = {std::max(size.x, width), top + LineHeight * em};
}

} // namespace Engine

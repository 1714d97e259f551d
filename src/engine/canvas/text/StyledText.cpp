/*
 * Turns a string into a flat list of characters, each carrying the glyph, colour, scale and slant
 * that hold at its place, so that later steps see no tags. One loop eats the text from the front:
 * a known tag only changes the open-tag state, and any other character is decoded, filtered and
 * stamped with that state. Bold and italic are depths while colours and sizes are stacks, so
 * closing an inner tag brings back the outer value.
 */
#include "engine/canvas/text/StyledText.h"

#include "engine/base/Text.h"

inline namespace Engine {
namespace {

constexpr int LargestTagSize = 500;

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", Color::White}, {"black", Color::Black},   {"grey", Color::Grey},
    {"red", Color::Red},     {"green", Color::Green},   {"yellow", Color::Yellow},
    {"blue", Color::Blue},   {"orange", {1, 0.65f, 0}}, {"cyan", {0, 1, 1}}};

std::optional<Color> ParseColor(std::string_view text)
{
    for (const auto& [name, color] : NamedColors)
        if (name == text)
            return color;
    return Color::Parse(text);
}

template <class T>
bool Open(std::vector<T>& stack, const std::optional<T>& value)
{
    // A value that could not be read opens nothing and answers false, which leaves the tag in the
    // text as written.
    if (value)
        stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Close(std::vector<T>& stack)
{
    if (!stack.empty())
        stack.pop_back();
    return true;
}

struct OpenTags {
    /// Takes a known tag off the front of the text.
    bool Take(std::string_view& text)
    {
        // For "<b>x" the end is 2 and the tag is "b". A refused tag leaves the text untouched, so
        // the caller then takes its '<' as an ordinary character.
        const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag)
    {
        // Without '=' the find gives npos, and adding 1 wraps to 0, so this is the whole tag; only
        // the two tags with '=' use it.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color="))
            return Open(colors, ParseColor(value));
        if (tag.starts_with("size="))
            return Open(sizes, Text::Parse<int>(value));
        if (tag == "/color")
            return Close(colors);
        if (tag == "/size")
            return Close(sizes);
        int* depth = tag == "b" || tag == "/b" ? &bold : tag == "i" || tag == "/i" ? &italic : nullptr;
        // Stopping at 0 keeps a stray closing tag from cancelling an opening one that follows.
        if (depth)
            *depth = std::max(0, *depth + (tag.starts_with('/') ? -1 : 1));
        return depth != nullptr;
    }

    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<int> sizes;
};

/// Control characters, joiners and marks of direction.
bool IsInvisible(char32_t character)
{
    return (character < ' ' && character != '\n') || (character >= 0x200B && character <= 0x200F) ||
           (character >= 0x202A && character <= 0x202E) || character == 0xFEFF;
}

} // namespace

void ReadStyledText(std::string_view text, const TextSettings& settings, std::vector<StyledCharacter>& characters)
{
    const Font& font = settings.font ? *settings.font : *Font::Default();
    OpenTags tags;
    characters.clear();
    while (!text.empty()) {
        if (settings.richText && tags.Take(text))
            continue;
        char32_t character = Text::TakeCharacter(text);
        // Must come before the test below, which would drop a tab as a control character.
        if (character == '\t')
            character = ' ';
        if (IsInvisible(character))
            continue;
        if (settings.uppercase && character >= 'a' && character <= 'z')
            character -= 'a' - 'A';

        StyledCharacter& styled = characters.emplace_back();
        styled.character = character;
        styled.glyph = (tags.bold > 0 ? font.Bold() : font).GlyphOf(character);
        styled.isItalic = tags.italic > 0;
        if (!tags.colors.empty())
            styled.color = tags.colors.back();
        // A size tag is absolute, but the scale is relative: size=30 in a text of font size 20
        // gives 1.5, and so shrinks along with the text.
        if (!tags.sizes.empty())
            styled.scale = static_cast<float>(Clamp(tags.sizes.back(), 1, LargestTagSize)) /
                           static_cast<float>(std::max(1, settings.fontSize));
    }
}

} // namespace Engine
